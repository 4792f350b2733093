// One request for a routine to wait on. Dropping it, as a stopped routine does, cancels the request. Plain
// fetches of one address share a single request while it is under way.
//
//     Download download(url);
//     while (!download.IsDone()) co_await NextFrame();
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Http.h"

namespace solvanta {

class Download {
public:
    // A reply longer than maxBytes fails.
    Download(std::string url, size_t maxBytes, double timeoutSeconds = 30);
    explicit Download(platform::HttpRequest toSend);
    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    bool IsDone() const;
    float Progress() const;
    bool Succeeded() const;
    std::string Error() const;

    // Empty unless it has succeeded.
    const std::string& Bytes() const;

    // True for only one of the downloads that share a reply, which is then the one to keep it.
    bool TakeTheKeeping();

    struct Fetch;

private:
    std::shared_ptr<Fetch> fetch;
};

}  // namespace solvanta
