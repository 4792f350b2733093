#include <fmt/format.h>

#include <thread>

#include "platform/desktop/CurlHttp.h"
#include "standin/server/IncomingRequest.h"
#include "standin/server/MemoryHttp.h"
#include "standin/server/ServerFixture.h"
#include "standin/server/SocketFront.h"
#include "support/RawPeer.h"

namespace solvanta::standin {
namespace {

using platform::HttpFailure;
using platform::HttpResponse;

using test::RawPeer;

class ServerTransport : public ServerFixture {
protected:
    // A request that pays one coin each time the server acts on it.
    platform::HttpRequest EarnCoin(std::string_view address) {
        return {.method = "POST",
                .url = std::string(address) + "/api/game/end",
                .headers = {{"Content-Type", "application/json"}},
                .body = LevelEnd(99, true, 1).Dump(),
                .timeoutSeconds = 5};
    }

    static HttpResponse Await(platform::Http& http, platform::HttpRequest request,
                              const std::function<void()>& pass) {
        std::optional<HttpResponse> response;
        http.Send(std::move(request), [&](const HttpResponse& arrived) { response = arrived; });
        EXPECT_FALSE(response);
        for (http.Poll(); !response; http.Poll()) pass();
        return *response;
    }
};

TEST_F(ServerTransport, ScriptedFaultsStrikeOnceAndInVirtualTime) {
    const struct {
        MemoryHttp::Fault fault;
        int coins, status, seconds;
        bool readable;
    } cases[] = {
        {{.match = "/other", .status = 500}, 1, 200, 0, true},
        {{.delaySeconds = 2}, 1, 200, 2, true},
        {{.delaySeconds = 9}, 1, 0, 5, false},
        {{.loss = MemoryHttp::Loss::Request}, 0, 0, 5, false},
        {{.loss = MemoryHttp::Loss::Reply}, 1, 0, 5, false},
        {{.garble = true}, 1, 200, 0, false},
        {{.match = "/game/end", .status = 502, .body = "<html>"}, 0, 502, 0, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        Preset(1, 0, 0);
        MemoryHttp http(*server, clock);
        http.Script(expected.fault);
        int seconds = 0;
        const auto tick = [&] { clock.Advance(1), ++seconds; };

        const HttpResponse response = Await(http, EarnCoin(MemoryHttp::Address), tick);
        EXPECT_EQ(Stored().coins, expected.coins);
        EXPECT_EQ(response.status, expected.status);
        EXPECT_EQ(seconds, expected.seconds);
        EXPECT_EQ(Json::Parse(response.body).has_value(), expected.readable);
        EXPECT_TRUE(Await(http, EarnCoin(MemoryHttp::Address), tick).Succeeded());
        EXPECT_EQ(http.Log("/game/end").size(), 2u);
    }
}

TEST_F(ServerTransport, NothingArrivesWithoutNetworkOrServerOrAfterACancel) {
    Preset(1, 0, 0);
    MemoryHttp http(*server, clock);
    const auto failure = [&](std::string_view address) {
        return Await(http, EarnCoin(address), [] {}).failure;
    };

    http.Cancel(http.Send(EarnCoin(MemoryHttp::Address), [](const HttpResponse&) { ADD_FAILURE(); }));
    EXPECT_EQ(failure("https://elsewhere.example"), HttpFailure::Unreachable);
    http.SetNetwork(false);
    EXPECT_EQ(failure(MemoryHttp::Address), HttpFailure::Unreachable);
    http.SetNetwork(true);
    http.SetServer(nullptr);
    EXPECT_EQ(failure(MemoryHttp::Address), HttpFailure::Unreachable);
    EXPECT_EQ(Stored().coins, 0);
}

TEST_F(ServerTransport, TheSocketServesManyAtOnceAndFreesItsPort) {
    constexpr int Count = 20;
    const auto nap = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    Preset(1, 0, 0);
    std::optional<SocketFront> front(std::in_place, *server);
    const int port = front->Port();
    EXPECT_THROW(SocketFront(*server, port), std::runtime_error);

    platform::CurlHttp http;
    int answered = 0;
    for (int i = 0; i < Count; ++i)
        http.Send(EarnCoin(front->Address()), [&](const HttpResponse&) { ++answered; });
    for (; answered < Count; nap()) http.Poll();
    platform::HttpRequest rebound = EarnCoin(front->Address());
    rebound.headers["Host"] = fmt::format("rebound.example:{}", port);
    EXPECT_EQ(Await(http, rebound, nap).status, 403);
    EXPECT_EQ(Stored().coins, Count);

    front.reset();
    front.emplace(*server, port);
    const std::string icon = "/web/pufflewick-icon.png";
    EXPECT_EQ(Await(http, {.url = front->Address() + icon}, nap).body, Get(icon).body);

    platform::HttpRequest oversized = EarnCoin(front->Address());
    oversized.body.resize(Server::MaxBodyBytes + 1, ' ');
    const HttpResponse refused = Await(http, oversized, nap);
    EXPECT_EQ(refused.status, 413);
    EXPECT_EQ(Json::Parse(refused.body).value_or(Json())["error"].AsInt(), 444);
}

TEST_F(ServerTransport, RefusesHeadersAndBodiesBeyondTheirLimitsAsTheyArrive) {
    constexpr size_t Attempted = 64 << 20;
    constexpr size_t Piece = 64 << 10;
    const std::string start = "POST /api/game/end HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const auto headers = [](int count, size_t length) {
        std::string lines;
        for (int line = 0; line < count; ++line)
            lines += fmt::format("X-Filler-{}: {}\r\n", line, std::string(length, 'a'));
        return lines;
    };
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", Piece, std::string(Piece, ' '));
    const struct {
        std::string head, body;
        int status;
    } cases[] = {
        {headers(20, 10), "", 415},
        {headers(IncomingRequest::MaxHeaderLines + 1, 1), "", 431},
        {headers(40, 1024), "", 431},
        {fmt::format("Content-Length: {}\r\n", Attempted), std::string(Piece, ' '), 413},
        {"Transfer-Encoding: chunked\r\n", chunk, 413},
        {"Transfer-Encoding: chunked\r\n", "zz\r\n", 400},
    };
    const SocketFront front(*server);
    for (const auto& [head, body, status] : cases) {
        SCOPED_TRACE(head.substr(0, 40) + body.substr(0, 10));
        RawPeer peer(front.Port());
        if (peer.Send(start + head + "\r\n")) {
            while (!body.empty() && peer.Sent() < Attempted && peer.Send(body)) {
            }
        }
        EXPECT_EQ(peer.Status(), status);
        EXPECT_LT(peer.Sent(), Attempted / 2);
    }
}

TEST_F(ServerTransport, SlowPeersHoldNoWorkerAndAreSentAwayWhenTheirTimeIsUp) {
    constexpr int SlowCount = 16;
    Preset(1, 0, 0);
    const SocketFront front(*server);
    std::vector<std::unique_ptr<RawPeer>> slow;
    for (int index = 0; index < SlowCount; ++index) {
        slow.push_back(std::make_unique<RawPeer>(front.Port()));
        slow.back()->Send("POST /api/game/end HTTP/1.1\r\nX-Slow: ");
    }
    const auto dribble = [&] {
        for (const auto& peer : slow) peer->Send("a");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    };

    platform::CurlHttp http;
    EXPECT_EQ(Await(http, EarnCoin(front.Address()), dribble).status, 200);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < giveUp && !std::ranges::all_of(slow, &RawPeer::Answered))
        dribble();
    for (const auto& peer : slow) EXPECT_EQ(peer->Status(0), 408);
}

}  // namespace
}  // namespace solvanta::standin
