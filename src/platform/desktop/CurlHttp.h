// HTTP and HTTPS through libcurl, advanced once a frame. Certificates are always verified, and plain HTTP
// only reaches this machine.
#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "platform/Http.h"

namespace solvanta::platform {

class CurlHttp final : public Http {
public:
    struct Options {
        std::string certificateFile;  // Authorities to trust in place of the system's.
        bool needsNetwork = false;    // The servers are elsewhere, so a machine without a link is offline.
    };

    CurlHttp();
    explicit CurlHttp(Options options);
    ~CurlHttp() override;

    RequestId Send(HttpRequest request, Completion completion) override;
    void Cancel(RequestId id) override;
    float Progress(RequestId id) const override;
    bool IsReachable() const override;
    void Poll() override;

    // While set, the machine counts as having no network and every new request fails.
    void SetOffline(bool offline) { forcedOffline = offline; }

    // For runs in virtual time: blocks until every request has its answer, which the next poll delivers.
    void WaitForReplies();

private:
    class Transfer;

    int Advance();

    Options options;
    void* multi;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers;
    RequestId lastId = 0;
    bool forcedOffline = false;
    mutable bool hasLink = true;
    mutable std::chrono::steady_clock::time_point nextLinkCheck;
};

}  // namespace solvanta::platform
