// Peers of a server on loopback that only hold places: each connects again as soon as the server closes it,
// on a thread of their own, so that the server's table stays full for as long as they live.
#pragma once

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace solvanta::test {

class ReopeningPeers {
public:
    // Idle ones send nothing; slow ones begin a request and add a byte to it every half second.
    enum class Kind { Idle, Slow };

    // Raises this process' soft limit on descriptors when the peers need it.
    ReopeningPeers(int port, int count, Kind kind);
    ~ReopeningPeers();
    ReopeningPeers(const ReopeningPeers&) = delete;
    ReopeningPeers& operator=(const ReopeningPeers&) = delete;

    // How often the server has closed one of them.
    size_t Reopened() const { return reopened; }

private:
    void Run(const std::stop_token& stop);
    // A connected socket, or -1 when the server is not there.
    int Open() const;
    void Dribble();

    const int port;
    const Kind kind;
    std::vector<int> sockets;
    std::atomic<size_t> reopened = 0;
    std::chrono::steady_clock::time_point nextByte;
    std::jthread thread;  // Last, so that it starts once the rest is in place.
};

}  // namespace solvanta::test
