// How soon the game's requests reach its own server on a real socket: while its frames are held, and beside
// peers that only hold places.

#include <fmt/format.h>

#include <thread>

#include "bench/Benchmark.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/CurlTransfers.h"
#include "standin/server/MemoryHttp.h"
#include "standin/server/SocketFront.h"
#include "support/ReopeningPeers.h"

namespace solvanta::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto Step = 1ms;

// A request that the game sent in memory, sent to the socket instead.
platform::HttpRequest ToSocket(platform::HttpRequest request, const standin::SocketFront& front) {
    request.url = front.Address() + request.url.substr(standin::MemoryHttp::Address.size());
    return request;
}

platform::HttpRequest SentByTheGame(drive::Driver& driver, std::string_view path) {
    const auto log = driver.App().Network().Log(path);
    if (log.empty()) throw std::runtime_error(fmt::format("the game sent no {}", path));
    return log.front().request;
}

// The first request of the game's start while the main thread holds a frame of a second and a half, as
// on a slow machine: when its reply had come whole, on the transfer thread, with no poll in between.
void FirstRequestInAHeldFrame(const platform::HttpRequest& request) {
    constexpr auto Held = 1500ms;
    platform::CurlTransfers transfers("");
    const auto meter = std::make_shared<platform::CurlTransfers::Meter>();
    const Stopwatch time;
    transfers.Start(1, request, meter);
    double answered = -1;
    while (time.Milliseconds() < std::chrono::duration<double, std::milli>(Held).count()) {
        if (answered < 0 && meter->done) answered = time.Milliseconds();
        std::this_thread::sleep_for(Step);
    }
    const auto outcomes = transfers.TakeOutcomes();
    if (answered < 0 || outcomes.size() != 1 || !outcomes.front().response.Succeeded())
        throw std::runtime_error("the first request was not answered while the frame was held");
    Report("held_frame.first_request_ms", answered, "ms");
}

// Sent through the game's own client, polled as often as this can tell.
double TimedRequest(const platform::HttpRequest& request) {
    platform::CurlHttp http;
    std::optional<platform::HttpResponse> response;
    const Stopwatch time;
    http.Send(request, [&](const platform::HttpResponse& arrived) { response = arrived; });
    for (http.Poll(); !response; http.Poll()) std::this_thread::sleep_for(Step);
    if (!response->Succeeded()) throw std::runtime_error("the login was not answered: " + response->error);
    return time.Milliseconds();
}

// The game's login beside idle peers that connect again as soon as the server sends them away, above the
// same login beside none. The first login on the socket pays for what is done once, so it is not counted.
void LoginBesideReopeningPeers(const standin::SocketFront& front, const platform::HttpRequest& login) {
    constexpr int Count = 1'000;
    TimedRequest(login);
    const double plain = TimedRequest(login);
    const test::ReopeningPeers peers(front.Port(), Count, test::ReopeningPeers::Kind::Idle);
    while (peers.Reopened() < Count) std::this_thread::sleep_for(Step);
    Report("hostile.reopening_peers_login_ms", TimedRequest(login) - plain, "ms");
}

void MeasureNetwork(drive::Driver& driver) {
    EnterFinishedRoom(driver);
    const standin::SocketFront front(driver.App().Server());
    FirstRequestInAHeldFrame(ToSocket(driver.App().Network().Log().front().request, front));
    LoginBesideReopeningPeers(front, ToSocket(SentByTheGame(driver, "/auth/login"), front));
}

const Benchmark figures[] = {
    {"network", MeasureNetwork},
};

}  // namespace
}  // namespace solvanta::bench
