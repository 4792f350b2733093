/*
 * Feeds raw HTTP bytes to the request parser and checks the state it ends in. A single table pairs
 * the bytes with the expected state, and each row runs twice, in one piece and byte by byte, so
 * the outcome cannot depend on how the network splits the data.
 */
#include "standin/server/IncomingRequest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace solvanta::standin {
namespace {

using State = IncomingRequest::State;

// A length of 101 is refused from its header alone. Chunks count together: hex 40 is 64 bytes, so
// a second such size makes 128 and is refused before its data arrive.
constexpr size_t MaxBody = 100;

State Whole(std::string_view bytes) {
    return IncomingRequest(MaxBody).Add(bytes);
}

// The same bytes one at a time, as a slow peer sends them.
State ByteByByte(std::string_view bytes) {
    IncomingRequest request(MaxBody);
    // The loop goes on after a refusal, so a final state has to hold when more bytes follow.
    for (const char byte : bytes) request.Add({&byte, 1});
    return request.Current();
}

// Each line has its own name, so only the number of lines can decide the result.
std::string Headers(size_t count) {
    std::string lines;
    for (size_t line = 0; line < count; ++line) lines += fmt::format("X-{}: a\r\n", line);
    return lines;
}

TEST(IncomingRequest, EndsWhereItsFramingSaysAndRefusesWhatPassesItsLimits) {
    const std::string post = "POST /a HTTP/1.1\r\n";
    // A bare line feed never ends a line here. The 2000 zeros before a 1 still spell a chunk size
    // of 1, so it is the length of the size line that is refused, not its value.
    const struct {
        std::string bytes;
        State state;
    } cases[] = {
        {"GET /a HTTP/1.1\r\nHost: b\r\n\r\n", State::Complete},
        {"GET /a HTTP/1.1\r\nHost: b\r\n", State::Incomplete},
        {"GET /a HTTP/1.0\r\n\r\n", State::Complete},
        {"GET /a HTTP/1.0\r\n", State::Incomplete},
        {"\r\n\r\n", State::Malformed},
        {"GET /a HTTP/1.0\n\n", State::Malformed},
        {"GET /a HTTP/1.1\r\nHost: b\n\r\n", State::Malformed},
        {"GET /a HTTP/1.1\r\nHost: b\r\n\n", State::Malformed},
        {post + "Transfer-Encoding: chunked\r\n\r\n3\nabc\r\n0\r\n\r\n", State::Malformed},
        {post + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\n", State::Malformed},
        {post + "content-length: 5\r\n\r\nabcde", State::Complete},
        {post + "Content-Length: 5\r\n\r\nabcd", State::Incomplete},
        {post + "Content-Length: 101\r\n\r\n", State::BodyTooLarge},
        {post + "Content-Length: -1\r\n\r\n", State::Malformed},
        {post + "Content-Length: 1\r\nContent-Length: 1\r\n\r\na", State::Malformed},
        {post + "Transfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\n0\r\n\r\n", State::Complete},
        {post + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\nX-Sum: 1\r\n\r\n", State::Complete},
        {post + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n", State::Incomplete},
        {post + "Transfer-Encoding: chunked\r\n\r\n3\r\nabcd\r\n", State::Malformed},
        {post + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", State::Malformed},
        {post + "Transfer-Encoding: chunked\r\n\r\n" + std::string(2000, '0') + "1\r\n", State::Malformed},
        {post + "Transfer-Encoding: chunked\r\n\r\n40\r\n" + std::string(64, 'a') + "\r\n40\r\n",
         State::BodyTooLarge},
        {post + "Transfer-Encoding: gzip\r\n\r\n", State::Malformed},
        {post + Headers(IncomingRequest::MaxHeaderLines) + "\r\n", State::Complete},
        {post + Headers(IncomingRequest::MaxHeaderLines + 1) + "\r\n", State::HeadersTooLarge},
        {post + "X-Long: " + std::string(IncomingRequest::MaxHeadBytes, 'a') + "\r\n\r\n",
         State::HeadersTooLarge},
        {post + "No colon\r\n\r\n", State::Malformed},
    };
    for (const auto& [bytes, state] : cases) {
        // Some rows run to thousands of bytes, so the label is cut.
        SCOPED_TRACE(bytes.substr(0, 120));
        EXPECT_EQ(Whole(bytes), state);
        EXPECT_EQ(ByteByByte(bytes), state);
    }
}

}  // namespace
}  // namespace solvanta::standin
