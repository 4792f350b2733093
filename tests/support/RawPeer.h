// A peer of a server on loopback that speaks through a raw socket, so that it can send what no proper
// client would.
#pragma once

#include <string_view>

namespace solvanta::test {

class RawPeer {
public:
    static constexpr int WaitMilliseconds = 10'000;

    // Throws std::runtime_error when nothing listens there.
    explicit RawPeer(int port);
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    ~RawPeer();

    // False once the server has answered or closed its side, or takes nothing for a while.
    bool Send(std::string_view bytes);
    bool Answered() const;

    // The status of the answer, or 0 when none comes in time.
    int Status(int waitMilliseconds = WaitMilliseconds) const;

    size_t Sent() const { return sent; }

private:
    int socket;
    size_t sent = 0;
};

}  // namespace solvanta::test
