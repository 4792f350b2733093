// Puts a Server on a loopback port, on threads of its own, for as long as this object lives.
#pragma once

#include <memory>
#include <string>

namespace solvanta::standin {

class Server;

class SocketFront {
public:
    // Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    explicit SocketFront(Server& server, int port = 0);
    ~SocketFront();

    int Port() const { return port; }

    // "http://127.0.0.1:" and the port.
    std::string Address() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener;
    int port;
};

}  // namespace solvanta::standin
