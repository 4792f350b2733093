#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "platform/desktop/CurlHttp.h"

namespace solvanta::platform {
namespace {

using Steady = std::chrono::steady_clock;

// Answers every request on loopback with the same raw text, then holds the connection until the client
// hangs up, so that a reply whose length promises more never ends by itself.
class RawServer {
public:
    explicit RawServer(std::string reply) : reply(std::move(reply)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        thread = std::thread([this] { Serve(); });
    }

    ~RawServer() {
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    // When the first bytes of the first request came.
    std::optional<Steady::time_point> FirstArrival() const {
        const Steady::rep ticks = firstArrival;
        return ticks == 0 ? std::nullopt : std::optional(Steady::time_point(Steady::duration(ticks)));
    }
    int Arrivals() const { return arrivals; }
    int HangUps() const { return hangUps; }

    std::string url;

private:
    void Serve() {
        sigset_t brokenPipe{};  // The client hangs up in mid-reply.
        sigaddset(&brokenPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            char buffer[4096];
            if (read(client, buffer, sizeof buffer) <= 0) continue;
            Steady::rep none = 0;
            firstArrival.compare_exchange_strong(none, Steady::now().time_since_epoch().count());
            ++arrivals;
            std::string_view rest = reply;
            for (ssize_t sent = 0; !rest.empty() && sent >= 0;
                 rest.remove_prefix(static_cast<size_t>(sent))) {
                sent = send(client, rest.data(), rest.size(), MSG_NOSIGNAL);
            }
            while (read(client, buffer, sizeof buffer) > 0) continue;
            ++hangUps;
        }
    }

    std::string reply;
    std::atomic<Steady::rep> firstArrival = 0;
    std::atomic<int> arrivals = 0;
    std::atomic<int> hangUps = 0;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

// Until the condition holds, or a time that only a fault takes has passed.
bool Eventually(const std::function<bool()>& condition) {
    const Steady::time_point giveUp = Steady::now() + std::chrono::seconds(10);
    while (!condition() && Steady::now() < giveUp) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return condition();
}

// Puts the calling process, which must have one thread, on a network of its own whose name server takes
// every question and never answers, so that a lookup lasts until the resolver gives up. False where the
// system does not let a process have such a network.
bool EnterANetworkWhoseNamesAreNeverAnswered(const std::string& resolverFile) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWNET) != 0) return false;
    const int control = socket(AF_INET, SOCK_DGRAM, 0);
    ifreq loopback{};
    std::strncpy(loopback.ifr_name, "lo", sizeof loopback.ifr_name - 1);
    loopback.ifr_flags = IFF_UP | IFF_RUNNING;
    const int nameServer = socket(AF_INET, SOCK_DGRAM, 0);  // Open for as long as the process lives.
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(53), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    return ioctl(control, SIOCSIFFLAGS, &loopback) == 0 &&
           bind(nameServer, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
           mount(resolverFile.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) == 0;
}

std::string Reply(std::string_view headers, std::string_view body) {
    return "HTTP/1.1 200 OK\r\n" + std::string(headers) + "\r\n" + std::string(body);
}

// A reply longer than the request allows is refused: one whose length says so before its body comes, one
// without a length as soon as it passes the limit. Either would otherwise hold the request until its
// time-out.
TEST(CurlHttp, RefusesAReplyLongerThanTheRequestAllows) {
    constexpr size_t Limit = 1000;
    const std::string body(Limit, 'x');
    const struct {
        std::string reply;
        HttpFailure failure;
    } cases[] = {
        {Reply("Content-Length: 1000\r\n", body), HttpFailure::None},
        {Reply("Content-Length: 104857600\r\n", ""), HttpFailure::Refused},
        {Reply("", body + body), HttpFailure::Refused},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.reply.substr(0, 40));
        const RawServer server(expected.reply);
        CurlHttp http;
        const HttpRequest request{.url = server.url, .timeoutSeconds = 30, .maxReplyBytes = Limit};
        HttpResponse result;
        http.Send(request, [&](const HttpResponse& response) { result = response; });
        http.WaitForReplies();
        http.Poll();
        EXPECT_EQ(result.failure, expected.failure);
        if (expected.failure == HttpFailure::None) {
            EXPECT_EQ(result.body, body);
        } else {
            EXPECT_EQ(result.error, TooLongReplyError(request));
            EXPECT_EQ(result.body, "");
        }
    }
}

// A request goes out, and its reply comes in, while the main thread is held as by a long frame; the reply
// still waits for the poll. Its arrival is timed against the moment it was made, by the server.
TEST(CurlHttp, ARequestReachesItsServerWhileTheMainThreadIsHeld) {
    constexpr auto Held = std::chrono::seconds(3);
    constexpr auto WellInsideTheHold = std::chrono::milliseconds(100);
    const RawServer server(Reply("Content-Length: 2\r\n", "ok"));
    CurlHttp http;
    std::optional<HttpResponse> result;
    const Steady::time_point made = Steady::now();
    http.Send({.url = server.url}, [&](const HttpResponse& response) { result = response; });
    std::this_thread::sleep_for(Held);

    EXPECT_FALSE(result);
    const std::optional<Steady::time_point> arrival = server.FirstArrival();
    ASSERT_TRUE(arrival);
    EXPECT_LT(*arrival - made, WellInsideTheHold);
    http.Poll();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, "ok");
}

// A request that is cancelled, or still under way when its client goes, is given up at once: its completion
// never runs, and its server sees the connection close.
TEST(CurlHttp, GivesUpARequestThatIsCancelledOrLeftUnderWay) {
    const RawServer server(Reply("Content-Length: 100\r\n", "never all of it"));
    const auto never = [](const HttpResponse&) { ADD_FAILURE() << "completed"; };
    {
        CurlHttp http;
        CurlHttp other;
        const Http::RequestId cancelled = http.Send({.url = server.url}, never);
        ASSERT_TRUE(Eventually([&] { return server.FirstArrival().has_value(); }));
        other.Send({.url = server.url}, never);
        http.Cancel(cancelled);
        EXPECT_TRUE(Eventually([&] { return server.HangUps() == 1; }));
        http.Poll();
        // The server takes one connection at a time, so the other request reaches it only now.
        ASSERT_TRUE(Eventually([&] { return server.Arrivals() == 2; }));
        other.Poll();
    }
    EXPECT_TRUE(Eventually([&] { return server.HangUps() == 2; }));
}

// A request given up while its server's name is still being looked up lets go at once: the other requests
// go on, and the client goes without waiting for the lookup.
TEST(CurlHttp, GivesUpARequestAtOnceWhileItsNameIsLookedUp) {
    constexpr auto AtOnce = std::chrono::seconds(2);
    constexpr auto Looking = std::chrono::milliseconds(200);
    const std::string resolverFile = testing::TempDir() + "resolv-" + std::to_string(getpid()) + ".conf";
    // Far longer than the client should take, so that waiting for the lookup cannot pass for letting go.
    std::ofstream(resolverFile) << "nameserver 127.0.0.1\noptions timeout:20 attempts:1\n";

    // Apart from the codes that a crash or a sanitizer gives.
    enum Outcome { LetGo = 10, HeldOthers, HeldItsOwner, NoNetwork };
    const pid_t child = fork();
    if (child == 0) {
        if (!EnterANetworkWhoseNamesAreNeverAnswered(resolverFile)) std::_Exit(NoNetwork);
        const RawServer server(Reply("Content-Length: 2\r\n", "ok"));
        const auto never = [](const HttpResponse&) {};
        auto http = std::make_unique<CurlHttp>();
        const Http::RequestId looking = http->Send({.url = "https://names.are.never.answered/"}, never);
        std::this_thread::sleep_for(Looking);
        const Steady::time_point cancelled = Steady::now();
        http->Cancel(looking);
        http->Send({.url = server.url}, never);
        if (!Eventually([&] { return server.FirstArrival().has_value(); }) ||
            *server.FirstArrival() - cancelled > AtOnce)
            std::_Exit(HeldOthers);

        http->Send({.url = "https://names.are.never.answered/"}, never);
        std::this_thread::sleep_for(Looking);
        const Steady::time_point leaving = Steady::now();
        http.reset();
        std::_Exit(Steady::now() - leaving > AtOnce ? HeldItsOwner : LetGo);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::filesystem::remove(resolverFile);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == NoNetwork) GTEST_SKIP() << "No network of its own for the test";
    EXPECT_NE(WEXITSTATUS(status), HeldOthers) << "another request waited for the lookup";
    EXPECT_NE(WEXITSTATUS(status), HeldItsOwner) << "the client waited for the lookup as it went";
    EXPECT_EQ(WEXITSTATUS(status), LetGo);
}

// A program that the game starts, such as the desktop's opener of a link, gets none of its connections: it
// would hold them open, to the server's eyes, for as long as it runs.
TEST(CurlHttp, KeepsItsConnectionsFromTheProgramsThatTheGameStarts) {
    const RawServer server(Reply("Content-Length: 100\r\n", "never all of it"));
    CurlHttp http;
    http.Send({.url = server.url}, [](const HttpResponse&) {});
    ASSERT_TRUE(Eventually([&] { return server.FirstArrival().has_value(); }));

    int connections = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename());
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
            peer.sin_family != AF_INET ||
            server.url.find(":" + std::to_string(ntohs(peer.sin_port)) + "/") == std::string::npos)
            continue;
        ++connections;
        EXPECT_TRUE(fcntl(descriptor, F_GETFD) & FD_CLOEXEC);
    }
    EXPECT_EQ(connections, 1);
}

}  // namespace
}  // namespace solvanta::platform
