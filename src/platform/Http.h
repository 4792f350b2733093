// HTTP as the game sees it: a request goes out and its completion runs in a later frame.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Service.h"

namespace solvanta::platform {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    double timeoutSeconds = 30;
};

enum class HttpFailure { None, Unreachable, TimedOut, Refused };

struct HttpResponse {
    int status = 0;  // 0 when no reply came.
    std::map<std::string, std::string> headers;
    std::string body;
    HttpFailure failure = HttpFailure::None;
    std::string error;

    bool Succeeded() const { return failure == HttpFailure::None && status >= 200 && status < 300; }
};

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
