// Puts a Server on a loopback port, on threads of its own, for as long as this object lives.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace solvanta::standin {

class Server;

// What all peers together may take of the server, so that a request that arrives whole is answered however
// many others are waiting.
struct PeerLimits {
    // Connections read or answered at once. Past them, the one that has waited longest for its request is
    // sent away.
    size_t connections = 64;
    // Held for requests still arriving or waiting to be answered: room for a few bodies as large as the
    // server takes. Each connection's first bytes are not counted, so that a plain request always fits.
    size_t heldBytes = 32 << 20;
};

class SocketFront {
public:
    // Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    explicit SocketFront(Server& server, int port = 0, PeerLimits limits = {});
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
