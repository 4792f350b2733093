/*
 * Turns a message into mail text: headers, an empty line, then the body. Encode takes line breaks
 * out of the addresses and subject, and passes only the body through QuotedPrintable.
 */
#include "platform/Mail.h"

#include <fmt/chrono.h>

namespace solvanta::platform {
namespace {

// Checked before a byte is added: at 71 characters an escape still fits, making 74, and the soft
// break's = makes 75, within the 76 that quoted-printable allows.
constexpr size_t LongestLine = 72;

std::string OneLine(std::string header) {
    // A line break left in a value would begin a new header line.
    std::erase_if(header, [](char letter) { return letter == '\r' || letter == '\n'; });
    return header;
}

std::string QuotedPrintable(std::string_view text) {
    std::string encoded;
    size_t lineStart = 0;
    const auto endLine = [&](const char* ending) { lineStart = (encoded += ending).size(); };
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            endLine("\r\n");
            continue;
        }
        if (encoded.size() - lineStart >= LongestLine) endLine("=\r\n");
        // A blank that ends a line is escaped: "a " before a line break becomes "a=20".
        const bool endsLine = i + 1 == text.size() || text[i + 1] == '\n';
        const bool isPlain = byte == ' ' ? !endsLine : byte > ' ' && byte <= '~' && byte != '=';
        encoded += isPlain ? std::string(1, text[i]) : fmt::format("={:02X}", byte);
    }
    return encoded;
}

}  // namespace

std::string MailMessage::Encode() const {
    return fmt::format(
        "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\nFrom: {}\r\nTo: {}\r\nSubject: {}\r\nMIME-Version: 1.0\r\n"
        "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n{}",
        fmt::gmtime(std::chrono::system_clock::to_time_t(date)), OneLine(from), OneLine(to), OneLine(subject),
        QuotedPrintable(body));
}

}  // namespace solvanta::platform
