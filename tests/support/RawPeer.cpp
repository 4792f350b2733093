/*
 * Holds one blocking TCP connection to a loopback port from construction to destruction. Send
 * pushes bytes only while the peer has neither replied nor closed, and Status then reads the reply
 * that stopped it.
 */
#include "support/RawPeer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace solvanta::test {

RawPeer::RawPeer(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // A constructor that throws runs no destructor, so the socket is closed here.
        close(socket);
        throw std::runtime_error("Cannot connect to port " + std::to_string(port));
    }
}

RawPeer::~RawPeer() {
    close(socket);
}

bool RawPeer::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        pollfd writable{.fd = socket, .events = POLLOUT};
        if (Answered() || poll(&writable, 1, WaitMilliseconds) <= 0) return false;
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a fatal
        // SIGPIPE. MSG_DONTWAIT takes just what fits, so the loop looks for an answer between
        // pieces.
        const ssize_t count = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno != EAGAIN) return false;
        if (count > 0) {
            bytes.remove_prefix(static_cast<size_t>(count));
            sent += static_cast<size_t>(count);
        }
    }
    return !Answered();
}

bool RawPeer::Answered() const {
    pollfd readable{.fd = socket, .events = POLLIN};
    // End of stream also counts as readable, so a closed connection is an answer too.
    return poll(&readable, 1, 0) > 0;
}

int RawPeer::Status(int waitMilliseconds) const {
    constexpr std::string_view StatusLine = "HTTP/1.1 ";
    char reply[64] = {};
    pollfd readable{.fd = socket, .events = POLLIN};
    // One byte of the zeroed buffer stays unread, which ends the text for atoi.
    if (poll(&readable, 1, waitMilliseconds) <= 0 || recv(socket, reply, sizeof reply - 1, 0) <= 0) return 0;
    return std::string_view(reply).starts_with(StatusLine) ? std::atoi(reply + StatusLine.size()) : 0;
}

}  // namespace solvanta::test
