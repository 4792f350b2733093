#include "standin/server/Router.h"

#include <algorithm>
#include <cctype>

#include "platform/Url.h"

namespace solvanta::standin {
namespace {

using platform::Json;

// Removes and returns the text before the first separator, and drops that too.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

Request Split(const platform::HttpRequest& http) {
    std::string_view url = http.url;
    const size_t scheme = url.find("://");
    const size_t originSize = std::min(url.find('/', scheme == url.npos ? 0 : scheme + 3), url.size());
    const std::string origin(url.substr(0, originSize));
    url.remove_prefix(originSize);
    const std::string path = platform::UnescapeUrl(TakeUntil(url, '?'));
    return {http, origin, path, std::string(url)};
}

// The Host header when there is one, else the URL's own; a bare path only comes from the tests, in memory.
bool NamesThisMachine(const Request& request) {
    const std::string host = request.Header("Host");
    if (!host.empty()) return platform::IsLoopbackUrl("http://" + host);
    return request.origin.empty() || platform::IsLoopbackUrl(request.origin);
}

}  // namespace

std::string Request::Header(std::string_view name) const {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [key, value] : http.headers) {
        if (std::ranges::equal(key, name, {}, lower, lower)) return value;
    }
    return {};
}

void Router::Add(std::string method, std::string path, Handler handler) {
    routes.push_back({std::move(method), std::move(path), std::move(handler)});
}

platform::HttpResponse Router::Dispatch(const platform::HttpRequest& http) const {
    const Request request = Split(http);
    if (!NamesThisMachine(request)) return ErrorReply(Status::Forbidden, "ForeignHost");
    for (const Route& route : routes) {
        const bool fits =
            route.path.ends_with('/') ? request.path.starts_with(route.path) : request.path == route.path;
        if (fits && route.method == http.method) return route.handler(request);
    }
    return ErrorReply(Status::NotFound, "NotFound");
}

platform::HttpResponse Reply(std::string body, std::string contentType, int status) {
    return {.status = status, .headers = {{"Content-Type", std::move(contentType)}}, .body = std::move(body)};
}

platform::HttpResponse JsonReply(const Json& body, int status) {
    return Reply(body.Dump(), "application/json", status);
}

// The game keeps a request for later only while `result` is true, and drops a kept one quietly only on 444. A
// request that arrived too slowly is answered if it is sent again. One for a lost account is kept, so that
// the player keeps what it would have brought should the database be put back.
platform::HttpResponse ErrorReply(int status, std::string_view name) {
    const bool temporary = status >= 500 || status == Status::TooSlow || status == Status::AccountLost;
    const int code = temporary || status == Status::Unauthorized ? status : Status::Hopeless;
    return JsonReply(
        Json::Object({{"result", temporary}, {"error", code}, {"error_name", name}, {"error_message", name}}),
        status);
}

}  // namespace solvanta::standin
