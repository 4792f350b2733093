// What differs between deployments: hosts, keys and switches.
//
// The file is one JSON object of strings, numbers and booleans, such as {"server_url": "https://..."}. The
// environment variable SOLVANTA_SERVER_URL overrides that key, and so on for every other.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Service.h"

namespace solvanta::platform {

struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Settings final : public Service {
public:
    // A file that sets all 27 known keys to long addresses takes 2.5 KB; a longer one is no settings file.
    static constexpr uintmax_t MaxFileBytes = 64 << 10;
    // Set where the server that the program starts for itself could not start: the game plays offline, and
    // says why.
    static constexpr const char* ServerUnavailableKey = "server_unavailable";

    // Throws SettingsError, with a message fit for the user, when the file is missing or malformed, or is
    // neither a file nor a pipe that something writes to.
    void LoadFile(const std::filesystem::path& file);
    void LoadEnvironment();

    bool Has(std::string_view key) const { return !Get(key).empty(); }
    std::string Get(std::string_view key, std::string_view fallback = {}) const;

    // These throw SettingsError for a value of another kind. An empty value counts as absent.
    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void Set(std::string key, std::string value) { values[std::move(key)] = std::move(value); }
    void SetIfAbsent(std::string key, std::string value);

    // Throws SettingsError unless every key that ends in "_url" holds an https address, or an http one on
    // this machine: the game would refuse to talk to anything else, and had better say so at once.
    void CheckAddresses() const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace solvanta::platform
