// A request as its bytes arrive, before anything acts on it: where it ends, and whether it stays within
// the limits of a request to this server. Refusing early keeps a peer from making the server hold more.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace solvanta::standin {

class IncomingRequest {
public:
    enum class State { Incomplete, Complete, Malformed, HeadersTooLarge, BodyTooLarge };

    // The game's requests have a dozen header lines and under 2 KB of them. Addresses of up to 8 KB, the
    // HTTP library's own limit, fit as well.
    static constexpr size_t MaxHeadBytes = 32 << 10;
    static constexpr size_t MaxHeaderLines = 100;

    explicit IncomingRequest(size_t maxBodyBytes) : maxBodyBytes(maxBodyBytes) {}

    State Add(std::string_view piece);
    State Current() const { return state; }
    // What the request holds of the server's memory so far.
    size_t Held() const { return bytes.size(); }
    std::string Take() { return std::move(bytes); }

private:
    State ReadLines();
    State ReadHead();
    State ReadChunks();

    size_t maxBodyBytes;
    std::string bytes;
    State state = State::Incomplete;
    // The lines being read: the head's, then those of a chunked body's trailers.
    size_t linesStart = 0;
    size_t lineStart = 0;
    size_t lineCount = 0;
    size_t scanned = 0;  // Where the search for the next line end goes on.
    size_t headEnd = 0;  // Nothing until the head is whole.
    bool chunked = false;
    size_t end = 0;      // Of a body with a length.
    size_t chunkAt = 0;  // The next chunk's size line.
    size_t bodyBytes = 0;
};

}  // namespace solvanta::standin
