#include "bench/ContentHostHttp.h"

#include "standin/server/MemoryHttp.h"

namespace solvanta::bench {

platform::Http::RequestId ContentHostHttp::Send(platform::HttpRequest request, Completion completion) {
    platform::Http& http = request.url.starts_with(standin::MemoryHttp::Address) ? gameServer : contentHosts;
    const RequestId id = ++lastId;
    const RequestId inner = http.Send(std::move(request), [this, id, completion](const auto& response) {
        routes.erase(id);
        completion(response);
    });
    routes[id] = {&http, inner};
    return id;
}

void ContentHostHttp::Cancel(RequestId id) {
    if (const auto route = routes.find(id); route != routes.end()) {
        route->second.http->Cancel(route->second.id);
        routes.erase(route);
    }
}

float ContentHostHttp::Progress(RequestId id) const {
    const auto route = routes.find(id);
    return route == routes.end() ? 0 : route->second.http->Progress(route->second.id);
}

void ContentHostHttp::Poll() {
    contentHosts.WaitForReplies();
    contentHosts.Poll();
    gameServer.Poll();
}

}  // namespace solvanta::bench
