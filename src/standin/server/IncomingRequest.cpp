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
constexpr size_t FirstBytes = 256 << 10;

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
    // A body past its first bytes gets room for the whole of its length at once, where growing by doubling
    // would hold each size twice while it moves; a request refused early has taken no more than those.
    const size_t needed = bytes.size() + piece.size();
    if (headEnd > 0 && !chunked && needed > bytes.capacity() && needed > FirstBytes) bytes.reserve(end);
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

// Reads lines up to the empty one that ends them. A line ends in CR LF alone: the HTTP library reads a bare
// LF otherwise, and a request read one way here and another there is how one is smuggled past the checks.
// Each byte is looked at about once however finely the lines arrive, and each limit is judged at the byte
// that passes it, so that the outcome does not depend on the pieces.
IncomingRequest::State IncomingRequest::ReadLines() {
    const bool isHead = headEnd == 0;
    const size_t allowedLines = isHead ? MaxHeaderLines + 1 : MaxHeaderLines;  // The request line too.
    for (size_t at = bytes.find('\n', scanned); at != bytes.npos; at = bytes.find('\n', lineStart)) {
        if (at - linesStart >= MaxHeadBytes + HeadEnd.size()) return State::HeadersTooLarge;
        if (at == lineStart || bytes[at - 1] != '\r') return State::Malformed;
        const bool empty = at + 1 - lineStart == LineEnd.size();
        lineStart = at + 1;
        if (empty) return isHead && lineCount == 0 ? State::Malformed : State::Complete;
        if (++lineCount > allowedLines) return State::HeadersTooLarge;
    }
    scanned = bytes.size();
    return bytes.size() - linesStart >= MaxHeadBytes + HeadEnd.size() ? State::HeadersTooLarge
                                                                      : State::Incomplete;
}

IncomingRequest::State IncomingRequest::ReadHead() {
    if (const State lines = ReadLines(); lines != State::Complete) return lines;
    headEnd = lineStart;
    const std::string_view head = std::string_view(bytes).substr(0, headEnd - HeadEnd.size());
    // A request line alone has no line end left in the head.
    const size_t requestLineEnd = head.find(LineEnd);
    std::string_view lines =
        requestLineEnd == head.npos ? std::string_view() : head.substr(requestLineEnd + LineEnd.size());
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
        const size_t lineEnd = bytes.find('\n', chunkAt);
        // An unfinished line may hold the carriage return of its end already.
        if (lineEnd == bytes.npos)
            return bytes.size() - chunkAt > MaxChunkLineBytes + 1 ? State::Malformed : State::Incomplete;
        if (lineEnd == chunkAt || bytes[lineEnd - 1] != '\r' || lineEnd - 1 - chunkAt > MaxChunkLineBytes)
            return State::Malformed;
        const std::string_view line = std::string_view(bytes).substr(chunkAt, lineEnd - 1 - chunkAt);
        size_t size = 0;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
        if (error != std::errc() || rest == line.data() ||
            (rest != line.data() + line.size() && *rest != ';'))
            return State::Malformed;

        const size_t dataAt = lineEnd + 1;
        if (size == 0) {
            // Trailers, read as the head's lines are, up to an empty line.
            if (linesStart < dataAt) linesStart = lineStart = scanned = dataAt, lineCount = 0;
            return ReadLines();
        }
        if (size > maxBodyBytes - bodyBytes) return State::BodyTooLarge;
        if (bytes.size() < dataAt + size + LineEnd.size()) return State::Incomplete;
        if (std::string_view(bytes).substr(dataAt + size, LineEnd.size()) != LineEnd) return State::Malformed;
        bodyBytes += size;
        chunkAt = dataAt + size + LineEnd.size();
    }
}

}  // namespace solvanta::standin
