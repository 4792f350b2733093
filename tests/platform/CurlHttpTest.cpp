#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/desktop/CurlHttp.h"

namespace solvanta::platform {
namespace {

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

    std::string url;

private:
    void Serve() {
        sigset_t brokenPipe{};  // The client hangs up in mid-reply.
        sigaddset(&brokenPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            char buffer[4096];
            if (read(client, buffer, sizeof buffer) <= 0) continue;
            std::string_view rest = reply;
            for (ssize_t sent = 0; !rest.empty() && sent >= 0;
                 rest.remove_prefix(static_cast<size_t>(sent))) {
                sent = send(client, rest.data(), rest.size(), MSG_NOSIGNAL);
            }
            while (read(client, buffer, sizeof buffer) > 0) continue;
        }
    }

    std::string reply;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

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

}  // namespace
}  // namespace solvanta::platform
