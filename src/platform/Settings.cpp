#include "platform/Settings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>

#include "platform/Json.h"
#include "platform/Url.h"

namespace solvanta::platform {
namespace {

using Clock = std::chrono::steady_clock;

// A named pipe's writer opens it moments after the game does, if there is one at all.
constexpr auto WriterTime = std::chrono::milliseconds(500);
// A writer that is there may still be at work, such as a program that asks for a pass phrase first.
constexpr auto PipeTime = std::chrono::seconds(30);
constexpr size_t ReadPieceBytes = 4096;

class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& path)
        : descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    int descriptor;
};

struct Reading {
    std::string text;  // Up to one byte past the limit.
    std::string refusal;
};

// A pipe is read until its writer closes it. Whether a named one has a writer shows only in the reading: a
// writer that has the pipe open and has not written yet makes a read wait, and none makes it end.
Reading ReadUpTo(int descriptor, bool isPipe) {
    const Clock::time_point start = Clock::now();
    Reading reading;
    bool hasWriter = !isPipe;
    char piece[ReadPieceBytes];
    while (reading.text.size() <= Settings::MaxFileBytes) {
        const ssize_t count = read(descriptor, piece, sizeof piece);
        if (count > 0) {
            reading.text.append(piece, static_cast<size_t>(count));
            hasWriter = true;
            continue;
        }
        if (count == 0 && hasWriter) break;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && errno != EAGAIN) return {.refusal = "cannot be read"};
        if (count < 0) hasWriter = true;

        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              start + (hasWriter ? PipeTime : WriterTime) - Clock::now())
                              .count();
        if (left <= 0) {
            return {.refusal = hasWriter ? fmt::format("is refused: its pipe did not end within {} s",
                                                       std::chrono::seconds(PipeTime).count())
                                         : "is refused: it is a pipe that nothing writes to"};
        }
        pollfd ready{.fd = descriptor, .events = POLLIN};
        // A writer that has come and gone has closed the pipe, and what it wrote, if anything, is there.
        if (poll(&ready, 1, static_cast<int>(left)) > 0 && (ready.revents & POLLHUP)) hasWriter = true;
    }
    return reading;
}

}  // namespace

// Only a file, or a pipe that is being written, is read: a named pipe that nobody opens would otherwise
// hold up the start for good, and a device may give bytes without end.
void Settings::LoadFile(const std::filesystem::path& file) {
    const auto fail = [&](std::string_view cause) {
        throw SettingsError(fmt::format("The settings file {} {}", file.string(), cause));
    };
    const OpenFile opened(file);
    struct stat kind = {};
    if (opened.descriptor < 0 || fstat(opened.descriptor, &kind) != 0) fail("cannot be read");
    if (!S_ISREG(kind.st_mode) && !S_ISFIFO(kind.st_mode)) fail("is refused: it is not a file");
    const auto tooLong = [&] { fail(fmt::format("is refused: it is longer than {} bytes", MaxFileBytes)); };
    // A file is weighed before it is read. A pipe has no size, so it is read to one byte past the limit.
    if (S_ISREG(kind.st_mode) && static_cast<uintmax_t>(kind.st_size) > MaxFileBytes) tooLong();
    const Reading read = ReadUpTo(opened.descriptor, S_ISFIFO(kind.st_mode));
    if (!read.refusal.empty()) fail(read.refusal);
    if (read.text.size() > MaxFileBytes) tooLong();

    // The parser's message ends in the text it stumbled over, which may be a password.
    std::string parseError;
    const std::optional<Json> json = Json::Parse(read.text, &parseError);
    if (!json) fail("is not valid JSON: " + parseError.substr(0, parseError.find(':')));
    if (!json->IsObject()) fail("must hold one JSON object");

    for (const auto& [key, value] : json->Members()) {
        if (value.IsArray() || value.IsObject() || value.IsNull()) {
            fail(fmt::format("must give \"{}\" a string, a number or a boolean", key));
        }
        Set(key, value.IsString() ? value.AsString() : value.Dump());
    }
}

void Settings::LoadEnvironment() {
    constexpr std::string_view prefix = "SOLVANTA_";
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        const size_t equals = variable.find('=');
        if (!variable.starts_with(prefix) || equals == variable.npos) continue;
        std::string key(variable.substr(prefix.size(), equals - prefix.size()));
        std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
        Set(key, std::string(variable.substr(equals + 1)));
    }
}

std::string Settings::Get(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found != values.end() && !found->second.empty() ? found->second : std::string(fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    const std::string value = Get(key);
    if (value.empty()) return fallback;
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    throw SettingsError(fmt::format("The setting \"{}\" must be true or false", key));
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const std::string value = Get(key);
    if (value.empty()) return fallback;
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc() && end == value.data() + value.size()) return number;
    throw SettingsError(fmt::format("The setting \"{}\" must be a whole number", key));
}

void Settings::SetIfAbsent(std::string key, std::string value) {
    if (!Has(key)) Set(std::move(key), std::move(value));
}

void Settings::CheckAddresses() const {
    for (const auto& [key, value] : values) {
        if (!key.ends_with("_url") || value.empty()) continue;
        const bool secure = IsWebUrl(value) && value.starts_with("https://");
        if (!secure && !IsLoopbackUrl(value)) {
            throw SettingsError(fmt::format(
                "The setting \"{}\" must be an https address, or an http one on this machine", key));
        }
    }
}

}  // namespace solvanta::platform
