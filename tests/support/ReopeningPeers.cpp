/*
 * Keeps a set of loopback connections open from a background thread, which polls them, drains what
 * arrives and replaces each one that ends. The constructor opens them all before the thread
 * starts, and the destructor joins the thread before closing them, so the socket list needs no
 * lock.
 */
#include "support/ReopeningPeers.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <string_view>

namespace solvanta::test {
namespace {

constexpr auto ByteInterval = std::chrono::milliseconds(500);
constexpr int LookMilliseconds = 10;
constexpr std::string_view SlowStart = "GET /web/faq.html HTTP/1.1\r\nX-Slow: ";

// Room for the peers, the connections the server takes from them and whatever else the process opens.
void MakeRoomFor(int count) {
    constexpr rlim_t Spare = 512;
    // Each peer takes two descriptors, its own and the server's end in this same process: 1000
    // peers ask for 2512.
    const rlim_t wanted = 2 * static_cast<rlim_t>(count) + Spare;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= wanted) return;
    // A process may raise its soft limit without privileges only up to the hard one.
    files.rlim_cur = std::min(files.rlim_max, wanted);
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace

ReopeningPeers::ReopeningPeers(int port, int count, Kind kind)
    : port(port), kind(kind), nextByte(std::chrono::steady_clock::now() + ByteInterval) {
    MakeRoomFor(count);
    for (int index = 0; index < count; ++index) {
        sockets.push_back(Open());
        if (sockets.back() < 0) throw std::runtime_error("Cannot connect to port " + std::to_string(port));
    }
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

ReopeningPeers::~ReopeningPeers() {
    thread.request_stop();
    // Joined before the sockets are closed, or Run could still poll them or open new ones.
    thread.join();
    for (const int socket : sockets) close(socket);
}

int ReopeningPeers::Open() const {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    // The header line is left unfinished, so the server goes on waiting for the rest of the
    // request.
    if (kind == Kind::Slow) std::ignore = send(socket, SlowStart.data(), SlowStart.size(), MSG_NOSIGNAL);
    return socket;
}

// Whatever the server sends, a refusal or nothing, ends with its side closed; then the peer comes back.
void ReopeningPeers::Run(const std::stop_token& stop) {
    std::vector<pollfd> waits;
    while (!stop.stop_requested()) {
        waits.clear();
        for (const int socket : sockets) waits.push_back({.fd = socket, .events = POLLIN});
        // The short timeout lets the loop notice a stop request and the time for the next slow
        // byte even when no socket stirs.
        if (poll(waits.data(), waits.size(), LookMilliseconds) < 0) continue;
        for (size_t index = 0; index < waits.size(); ++index) {
            if (waits[index].revents == 0) continue;
            char drained[4096];
            const ssize_t count = recv(sockets[index], drained, sizeof drained, MSG_DONTWAIT);
            // Data is thrown away and the connection kept. Only end of stream, a count of 0, or a
            // real error leads on to reopening.
            if (count > 0 || (count < 0 && errno == EAGAIN)) continue;
            close(sockets[index]);
            sockets[index] = Open();
            ++reopened;
        }
        if (kind == Kind::Slow) Dribble();
    }
}

void ReopeningPeers::Dribble() {
    if (std::chrono::steady_clock::now() < nextByte) return;
    // Counted from the planned time, not from now, so that a late round does not shift the later
    // ones.
    nextByte += ByteInterval;
    // Failures are ignored here, as Run finds a closed connection at its next poll.
    for (const int socket : sockets) std::ignore = send(socket, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace solvanta::test
