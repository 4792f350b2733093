// HTTP as the game sees it: a request goes out and its completion runs in a later frame.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Service.h"

namespace solvanta::platform {

struct HttpRequest {
    // Fits a message of a few kilobytes with room to spare. A download of a file sets its own limit.
    static constexpr size_t DefaultMaxReplyBytes = 1 << 20;

    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    double timeoutSeconds = 30;

    // A longer reply is refused as soon as it is known to be longer, so that it costs neither the time to
    // receive it nor the memory to hold it.
    size_t maxReplyBytes = DefaultMaxReplyBytes;
};

// Refused also covers a reply that is too long, whose error text says so.
enum class HttpFailure { None, Unreachable, TimedOut, Refused };

struct HttpResponse {
    int status = 0;  // 0 when no reply came.
    std::map<std::string, std::string> headers;
    std::string body;
    HttpFailure failure = HttpFailure::None;
    std::string error;

    bool Succeeded() const { return failure == HttpFailure::None && status >= 200 && status < 300; }
};

// The error text of a reply that was refused for its length.
inline std::string TooLongReplyError(const HttpRequest& request) {
    return "The reply is longer than " + std::to_string(request.maxReplyBytes) + " bytes";
}

class Http : public Service {
public:
    using RequestId = uint64_t;
    using Completion = std::function<void(const HttpResponse&)>;

    // The completion runs once, from Poll and never inside this call, unless the request is cancelled.
    virtual RequestId Send(HttpRequest request, Completion completion) = 0;
    virtual void Cancel(RequestId id) = 0;

    // How much of the reply has arrived, from 0 to 1.
    virtual float Progress(RequestId id) const = 0;

    // False when the machine has no network at all.
    virtual bool IsReachable() const = 0;
};

}  // namespace solvanta::platform
