#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

#include "platform/Url.h"
#include "platform/desktop/CurlHttp.h"
#include "standin/server/IncomingRequest.h"
#include "standin/server/MemoryHttp.h"
#include "standin/server/ServerFixture.h"
#include "standin/server/SocketFront.h"
#include "support/Memory.h"
#include "support/RawPeer.h"
#include "support/ReopeningPeers.h"

namespace solvanta::standin {
namespace {

using platform::HttpFailure;
using platform::HttpResponse;

using test::RawPeer;

using Clock = std::chrono::steady_clock;

// However many peers wait, a request that arrives whole is answered this soon.
constexpr auto AtOnce = std::chrono::seconds(1);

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

    // Peers that have each sent the start of a request and nothing more yet.
    static std::vector<std::unique_ptr<RawPeer>> Started(const SocketFront& front, int count,
                                                         std::string_view start) {
        std::vector<std::unique_ptr<RawPeer>> peers;
        for (int index = 0; index < count; ++index) {
            peers.push_back(std::make_unique<RawPeer>(front.Port()));
            peers.back()->Send(start);
        }
        return peers;
    }

    // A coin earned through the socket, and the time that took.
    std::pair<int, Clock::duration> TimedCoin(const SocketFront& front, const std::function<void()>& pass) {
        platform::CurlHttp http;
        const Clock::time_point start = Clock::now();
        const int status = Await(http, EarnCoin(front.Address()), pass).status;
        return {status, Clock::now() - start};
    }
};

constexpr const char* SlowStart = "POST /api/game/end HTTP/1.1\r\nX-Slow: ";
constexpr const char* Faq = "GET /web/faq.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// Until the server has sent some of the peers away, so that they press on it from then on.
void AwaitReopening(const test::ReopeningPeers& peers) {
    const auto giveUp = Clock::now() + std::chrono::seconds(10);
    while (peers.Reopened() == 0 && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GT(peers.Reopened(), 0u);
}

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

TEST_F(ServerTransport, AHeadIsAnsweredAtOnceWhateverItsLinesAre) {
    const struct {
        const char* request;
        int status;
    } cases[] = {
        {"GET /web/faq.html HTTP/1.0\r\n\r\n", 200},
        {"GET /web/faq.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 200},
        {"GET /web/faq.html HTTP/1.1\nHost: 127.0.0.1\n\n", 400},
        {"GET /web/faq.html HTTP/1.1\r\nHost: rebound.example\nHost: 127.0.0.1\r\n\r\n", 400},
    };
    const SocketFront front(*server);
    for (const auto& [request, status] : cases) {
        SCOPED_TRACE(request);
        RawPeer peer(front.Port());
        peer.Send(request);
        EXPECT_EQ(peer.Status(std::chrono::milliseconds(AtOnce).count()), status);
    }
}

TEST_F(ServerTransport, SlowPeersHoldNoWorkerAndAreSentAwayWhenTheirTimeIsUp) {
    constexpr int SlowCount = 16;
    Preset(1, 0, 0);
    const SocketFront front(*server);
    const auto slow = Started(front, SlowCount, SlowStart);
    const auto dribble = [&] {
        for (const auto& peer : slow) peer->Send("a");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    };

    const auto [status, taken] = TimedCoin(front, dribble);
    EXPECT_EQ(status, 200);
    EXPECT_LT(taken, AtOnce);
    const auto giveUp = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < giveUp && !std::ranges::all_of(slow, &RawPeer::Answered)) dribble();
    for (const auto& peer : slow) EXPECT_EQ(peer->Status(0), 408);
}

// Peers beyond the table take the places of those that have waited longest, so none can hold every place.
TEST_F(ServerTransport, AWholeRequestIsAnsweredAtOnceBesideMorePeersThanTheTableHolds) {
    constexpr PeerLimits Small{.connections = 16};
    const struct {
        const char* what;
        int count;
        std::string_view start;
    } cases[] = {
        {"idle", 250, ""},
        {"slow", 50, SlowStart},
    };
    for (const auto& [what, count, start] : cases) {
        SCOPED_TRACE(what);
        Preset(1, 0, 0);
        const SocketFront front(*server, 0, Small);
        const auto peers = Started(front, count, start);
        const auto dribble = [&] {
            if (!start.empty())
                for (const auto& peer : peers) peer->Send("a");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        };
        const auto [status, taken] = TimedCoin(front, dribble);
        EXPECT_EQ(status, 200);
        EXPECT_LT(taken, AtOnce);
        EXPECT_EQ(Stored().coins, 1);
    }
}

// A client held up as long as a slow frame is still answered; when the table is full, a peer that has sent
// nothing goes, without a word, before one that has begun its request.
TEST_F(ServerTransport, APeerThatSendsNothingIsSentAwayOnlyForAPlaceThatIsWanted) {
    constexpr PeerLimits Two{.connections = 2};
    constexpr auto LongFrame = std::chrono::seconds(2);
    // Longer than the system keeps a silent connection to itself.
    constexpr auto Taken = std::chrono::milliseconds(1500);
    const SocketFront front(*server, 0, Two);
    RawPeer late(front.Port());
    std::this_thread::sleep_for(LongFrame);
    late.Send(Faq);
    EXPECT_EQ(late.Status(), 200);

    const RawPeer silent(front.Port());
    RawPeer begun(front.Port());
    begun.Send(SlowStart);
    std::this_thread::sleep_for(Taken);
    RawPeer newcomer(front.Port());
    newcomer.Send(Faq);
    EXPECT_EQ(newcomer.Status(), 200);
    EXPECT_TRUE(silent.Answered());
    EXPECT_EQ(silent.Status(), 0);
    EXPECT_FALSE(begun.Answered());
    EXPECT_EQ(begun.Status(), 408);
}

// Peers that only hold places and come back as soon as they are sent away, which keeps the table full all
// the time, take nothing from a client polled once a frame, whose request goes out as soon as it connects,
// nor from one on a busy machine, whose thread writes its request a while after it has connected.
TEST_F(ServerTransport, AClientIsAnsweredBesidePeersThatComeBackWhenSentAway) {
    using Kind = test::ReopeningPeers::Kind;
    constexpr auto Frame = std::chrono::milliseconds(20);
    constexpr auto Busy = std::chrono::milliseconds(200);
    const struct {
        int count;
        Kind kind;
    } cases[] = {{70, Kind::Idle}, {1'000, Kind::Idle}, {200, Kind::Slow}};
    for (const auto& [count, kind] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", count, kind == Kind::Idle ? "idle" : "slow"));
        Preset(1, 0, 0);
        const SocketFront front(*server);
        const test::ReopeningPeers peers(front.Port(), count, kind);
        AwaitReopening(peers);
        const auto [status, taken] = TimedCoin(front, [&] { std::this_thread::sleep_for(Frame); });
        EXPECT_EQ(status, 200);
        EXPECT_LT(taken, AtOnce);
        EXPECT_EQ(Stored().coins, 1);

        RawPeer late(front.Port());
        std::this_thread::sleep_for(Busy);
        late.Send(Faq);
        EXPECT_EQ(late.Status(std::chrono::milliseconds(AtOnce).count()), 200);
    }
}

// The first of a request marks a client: it keeps its place while peers that only hold places come and go.
TEST_F(ServerTransport, APeerThatHasBegunItsRequestIsNotTheFirstToGo) {
    constexpr int Count = 1'000;
    constexpr auto Pause = std::chrono::milliseconds(1500);
    const SocketFront front(*server);
    const test::ReopeningPeers peers(front.Port(), Count, test::ReopeningPeers::Kind::Idle);
    AwaitReopening(peers);
    RawPeer begun(front.Port());
    const std::string_view request = Faq;
    begun.Send(request.substr(0, request.size() / 2));
    std::this_thread::sleep_for(Pause);
    begun.Send(request.substr(request.size() / 2));
    EXPECT_EQ(begun.Status(), 200);
}

// Out of descriptors, the listening socket fails, first to take a connection, then to be watched at all.
// The front says so once and goes on, and answers as soon as there is room again.
TEST_F(ServerTransport, TheFrontGoesOnWhenItsListeningSocketFails) {
    constexpr auto Failing = std::chrono::milliseconds(300);
    const struct {
        const char* call;
        bool noneAtAll;  // Then not even the two descriptors that the front watches are allowed.
    } cases[] = {{"accept", false}, {"poll", true}};
    for (const auto& [call, noneAtAll] : cases) {
        SCOPED_TRACE(call);
        const SocketFront front(*server);
        RawPeer peer(front.Port());  // The system holds it back while it is silent.
        rlimit files{};
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
        const int lowest = dup(STDIN_FILENO);
        close(lowest);

        testing::internal::CaptureStderr();
        rlimit cramped = files;
        cramped.rlim_cur = noneAtAll ? 1 : static_cast<rlim_t>(lowest);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &cramped), 0);
        peer.Send(Faq);
        std::this_thread::sleep_for(Failing);
        setrlimit(RLIMIT_NOFILE, &files);

        EXPECT_EQ(peer.Status(std::chrono::milliseconds(AtOnce).count()), 200);
        RawPeer newcomer(front.Port());
        newcomer.Send(Faq);
        EXPECT_EQ(newcomer.Status(std::chrono::milliseconds(AtOnce).count()), 200);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr(fmt::format("{} on the listening socket failed", call)));
    }
}

// Bodies just short of the limit, which the server would hold until their time is up.
#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator keeps freed blocks resident for a while, and adds its shadow to each.
constexpr double MostHeldMegabytes = 200;
#else
constexpr double MostHeldMegabytes = 100;
#endif

TEST_F(ServerTransport, BodiesHeldTogetherStayWithinTheRoomOfAllPeers) {
    constexpr int Count = 64;
    Preset(1, 0, 0);
    const SocketFront front(*server);
    const std::string head =
        fmt::format("POST /api/game/end HTTP/1.1\r\nContent-Length: {}\r\n\r\n", Server::MaxBodyBytes);
    const std::string body(Server::MaxBodyBytes - 1, ' ');
    std::vector<std::unique_ptr<RawPeer>> peers;
    EXPECT_LT(test::PeakMegabytesDuring([&] {
                  for (int index = 0; index < Count; ++index) {
                      peers.push_back(std::make_unique<RawPeer>(front.Port()));
                      if (peers.back()->Send(head)) peers.back()->Send(body);
                  }
              }),
              MostHeldMegabytes);
    const auto [status, taken] = TimedCoin(front, [] {});
    EXPECT_EQ(status, 200);
    EXPECT_LT(taken, AtOnce);
    const auto busy = std::ranges::count_if(peers, [](const auto& peer) { return peer->Status(0) == 503; });
    EXPECT_GT(busy, Count / 2);

    // Once they have gone, the largest body that the game sends, a screenshot, fits as large as the server
    // takes any.
    peers.clear();
    constexpr size_t FormBytes = 1024;
    const std::string picture = "\xff\xd8\xff" + std::string(Server::MaxBodyBytes - FormBytes, 'a');
    const platform::HttpRequest largest =
        platform::MultipartPost(front.Address() + "/thornwick/ad__min/level_screenshot_upload.php", {},
                                {{"screenshot", "screenshot.jpg", "image/jpeg", picture}});
    platform::CurlHttp http;
    EXPECT_EQ(Await(http, largest, [] {}).status, 200);
}

}  // namespace
}  // namespace solvanta::standin
