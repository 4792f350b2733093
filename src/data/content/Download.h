// One request for a routine to wait on. Dropping it, as a stopped routine does, cancels the request.
//
//     Download download(url);
//     while (!download.IsDone()) co_await NextFrame();
#pragma once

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

    bool IsDone() const { return isDone; }
    float Progress() const { return isDone ? 1 : http.Progress(request); }
    bool Succeeded() const { return response.Succeeded(); }
    std::string Error() const;

    // Empty unless it has succeeded.
    const std::string& Bytes() const { return response.body; }

private:
    platform::Http& http;
    platform::Http::RequestId request;
    platform::HttpResponse response;
    bool isDone = false;
};

}  // namespace solvanta
