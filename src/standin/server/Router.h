// Finds the handler of a request by its method and path, and the few shapes that replies come in.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Http.h"
#include "platform/Json.h"

namespace solvanta::standin {

struct Status {
    static constexpr int Ok = 200;
    static constexpr int BadRequest = 400;
    static constexpr int Unauthorized = 401;
    static constexpr int Forbidden = 403;
    static constexpr int NotFound = 404;
    static constexpr int TooSlow = 408;
    // The account that the request names is gone with a database that was lost.
    static constexpr int AccountLost = 410;
    static constexpr int TooLarge = 413;
    static constexpr int UnsupportedType = 415;
    static constexpr int HeadersTooLarge = 431;
    static constexpr int Hopeless = 444;  // The game's own: sending this again will never help.
    static constexpr int Unavailable = 503;
};

// Thrown by a handler to answer with an error status. Whatever it had changed is undone.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& name) : std::runtime_error(name), status(status) {}
    int status;
};

struct Request {
    const platform::HttpRequest& http;
    std::string origin;  // Scheme, host and port.
    std::string path;    // Unescaped.
    std::string query;

    // Whatever the name's case; empty when absent.
    std::string Header(std::string_view name) const;
};

class Router {
public:
    using Handler = std::function<platform::HttpResponse(const Request&)>;

    // A path that ends in a slash takes everything below it.
    void Add(std::string method, std::string path, Handler handler);

    // Only for a host of this machine: a page in the player's browser can reach the port too, and the name
    // it reaches it by may be one that the page's own site has pointed here.
    platform::HttpResponse Dispatch(const platform::HttpRequest& request) const;

private:
    struct Route {
        std::string method;
        std::string path;
        Handler handler;
    };
    std::vector<Route> routes;
};

platform::HttpResponse Reply(std::string body, std::string contentType, int status = Status::Ok);
platform::HttpResponse JsonReply(const platform::Json& body, int status = Status::Ok);
platform::HttpResponse ErrorReply(int status, std::string_view name);

}  // namespace solvanta::standin
