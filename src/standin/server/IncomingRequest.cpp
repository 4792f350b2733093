#include "standin/server/IncomingRequest.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace solvanta::standin {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view HeadEnd = "\r\n\r\n";
constexpr size_t MaxChunkLineBytes = 1024;  // A size in hex, and extensions that nobody sends.

bool SameLetters(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

IncomingRequest::State IncomingRequest::Add(std::string_view piece) {
    if (state != State::Incomplete) return state;
    bytes += piece;
    // Framing costs a chunked body a few bytes a chunk; more than its own length is no honest request.
    if (bytes.size() > MaxHeadBytes + 2 * maxBodyBytes) return state = State::BodyTooLarge;
    if (headEnd == 0) state = ReadHead();
    if (state == State::Incomplete && headEnd > 0) {
        if (chunked) {
            state = ReadChunks();
        } else if (bytes.size() >= end) {
            state = State::Complete;
        }
    }
    return state;
}

// Looks at each byte about once, however finely the head arrives, and counts only the lines that surely end
// before it does.
IncomingRequest::State IncomingRequest::ReadHead() {
    size_t at = bytes.find(LineEnd, scanned);
    for (; at != bytes.npos && at + HeadEnd.size() <= bytes.size(); at = bytes.find(LineEnd, at + 1)) {
        if (bytes.compare(at, HeadEnd.size(), HeadEnd) == 0) break;
        ++headerLines;
    }
    const bool whole = at != bytes.npos && at + HeadEnd.size() <= bytes.size();
    scanned = at != bytes.npos ? at : bytes.size() - std::min<size_t>(bytes.size(), 1);
    const size_t known = whole ? at : bytes.size() - std::min(bytes.size(), HeadEnd.size() - 1);
    if (known > MaxHeadBytes || headerLines > MaxHeaderLines) return State::HeadersTooLarge;
    if (!whole) return State::Incomplete;

    const size_t found = at;
    const std::string_view head = std::string_view(bytes).substr(0, found);
    headEnd = found + HeadEnd.size();
    std::string_view lines = head.substr(std::min(head.size(), head.find(LineEnd) + LineEnd.size()));
    std::optional<size_t> length;
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find(LineEnd));
        lines.remove_prefix(std::min(lines.size(), line.size() + LineEnd.size()));
        const size_t colon = line.find(':');
        if (colon == line.npos) return State::Malformed;
        const std::string_view name = Trimmed(line.substr(0, colon));
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (SameLetters(name, "Transfer-Encoding")) {
            chunked = true;
            if (!SameLetters(value, "chunked")) return State::Malformed;
        } else if (SameLetters(name, "Content-Length")) {
            size_t parsed = 0;
            const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
            if (error != std::errc() || rest != value.data() + value.size() || length)
                return State::Malformed;
            length = parsed;
        }
    }
    if (chunked && length) return State::Malformed;
    if (length > maxBodyBytes) return State::BodyTooLarge;
    end = headEnd + length.value_or(0);
    chunkAt = headEnd;
    return State::Incomplete;
}

// Each chunk is its size in hex on a line, the data and a line end; a chunk of size 0, trailers and an
// empty line end the body.
IncomingRequest::State IncomingRequest::ReadChunks() {
    while (true) {
        const size_t lineEnd = bytes.find(LineEnd, chunkAt);
        // An unfinished line may hold the carriage return of its end already.
        if (lineEnd == bytes.npos)
            return bytes.size() - chunkAt > MaxChunkLineBytes + 1 ? State::Malformed : State::Incomplete;
        if (lineEnd - chunkAt > MaxChunkLineBytes) return State::Malformed;
        const std::string_view line = std::string_view(bytes).substr(chunkAt, lineEnd - chunkAt);
        size_t size = 0;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
        if (error != std::errc() || rest == line.data() ||
            (rest != line.data() + line.size() && *rest != ';'))
            return State::Malformed;

        const size_t dataAt = lineEnd + LineEnd.size();
        if (size == 0) {
            // The line end of the size line and an empty one, with any trailers between them.
            scanned = std::max(scanned, lineEnd);
            const size_t trailersEnd = bytes.find(HeadEnd, scanned);
            const size_t known = trailersEnd != bytes.npos
                                     ? trailersEnd
                                     : bytes.size() - std::min(bytes.size() - lineEnd, HeadEnd.size() - 1);
            if (known - lineEnd > MaxHeadBytes) return State::HeadersTooLarge;
            if (trailersEnd != bytes.npos) return State::Complete;
            scanned = known;
            return State::Incomplete;
        }
        if (size > maxBodyBytes - bodyBytes) return State::BodyTooLarge;
        if (bytes.size() < dataAt + size + LineEnd.size()) return State::Incomplete;
        if (std::string_view(bytes).substr(dataAt + size, LineEnd.size()) != LineEnd) return State::Malformed;
        bodyBytes += size;
        chunkAt = dataAt + size + LineEnd.size();
    }
}

}  // namespace solvanta::standin
