// The network of a headless run with the promotion's content hosts on loopback: the game's own server stays
// in memory, and every other address goes through the real transport, as a downloaded creative does.
#pragma once

#include <map>

#include "platform/desktop/CurlHttp.h"

namespace solvanta::bench {

class ContentHostHttp final : public platform::Http {
public:
    // The game's server keeps its faults and its log; the application that made it keeps it alive.
    explicit ContentHostHttp(platform::Http& gameServer) : gameServer(gameServer) {}

    RequestId Send(platform::HttpRequest request, Completion completion) override;
    void Cancel(RequestId id) override;
    float Progress(RequestId id) const override;
    bool IsReachable() const override { return gameServer.IsReachable(); }

    // The game's time is virtual, so a transfer on loopback is waited for and answers in the next frame.
    void Poll() override;

private:
    struct Route {
        platform::Http* http;
        RequestId id;
    };

    platform::Http& gameServer;
    platform::CurlHttp contentHosts;
    std::map<RequestId, Route> routes;
    RequestId lastId = 0;
};

}  // namespace solvanta::bench
