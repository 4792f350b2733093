#include "platform/Settings.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>

#include "platform/Json.h"
#include "platform/Url.h"

namespace solvanta::platform {
namespace {

std::string ReadUpTo(std::istream& stream, size_t count) {
    std::string text(count, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(count));
    text.resize(static_cast<size_t>(stream.gcount()));
    return text;
}

}  // namespace

void Settings::LoadFile(const std::filesystem::path& file) {
    const auto fail = [&](std::string_view cause) {
        throw SettingsError(fmt::format("The settings file {} {}", file.string(), cause));
    };
    std::ifstream stream(file, std::ios::binary);
    if (!stream) fail("cannot be read");
    // A file is weighed before it is read. A pipe has no size, so it is read to one byte past the limit.
    std::error_code noSize;
    const uintmax_t size = std::filesystem::file_size(file, noSize);
    const bool isTooLong = !noSize && size > MaxFileBytes;
    const std::string text = isTooLong ? std::string() : ReadUpTo(stream, MaxFileBytes + 1);
    if (stream.bad()) fail("cannot be read");
    if (isTooLong || text.size() > MaxFileBytes)
        fail(fmt::format("is refused: it is longer than {} bytes", MaxFileBytes));

    // The parser's message ends in the text it stumbled over, which may be a password.
    std::string parseError;
    const std::optional<Json> json = Json::Parse(text, &parseError);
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
