// HTTP and HTTPS through libcurl. The transfers go on between frames, on a thread of their own, and their
// completions run on the main thread when it polls. Certificates are always verified, and plain HTTP only
// reaches this machine.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "platform/Http.h"
#include "platform/desktop/CurlTransfers.h"

namespace solvanta::platform {

class CurlHttp final : public Http {
public:
    struct Options {
        std::string certificateFile;  // Authorities to trust in place of the system's.
        bool needsNetwork = false;    // The servers are elsewhere, so a machine without a link is offline.
    };

    CurlHttp();
    explicit CurlHttp(Options options);

    RequestId Send(HttpRequest request, Completion completion) override;
    void Cancel(RequestId id) override;
    float Progress(RequestId id) const override;
    bool IsReachable() const override;
    void Poll() override;

    // While set, the machine counts as having no network and every new request fails.
    void SetOffline(bool offline) { forcedOffline = offline; }

    // For runs in virtual time: blocks until every request has its answer, which the next poll delivers.
    // From the first call on, a poll delivers only what the last wait saw, so that such a run is repeatable.
    void WaitForReplies();

private:
    struct Ticket {
        Completion completion;
        std::shared_ptr<CurlTransfers::Meter> meter;  // None for a request that never went out.
    };

    void Deliver(std::vector<CurlTransfers::Outcome> batch);

    Options options;
    std::map<RequestId, Ticket> tickets;
    std::vector<CurlTransfers::Outcome> ready;  // For the next poll.
    RequestId lastId = 0;
    bool forcedOffline = false;
    bool isStepped = false;
    mutable bool hasLink = true;
    mutable std::chrono::steady_clock::time_point nextLinkCheck;
    CurlTransfers transfers;  // Last, so that its thread has stopped before the rest goes.
};

}  // namespace solvanta::platform
