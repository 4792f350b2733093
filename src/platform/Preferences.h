// Small values by key that outlast a run, kept in one file of the persistent folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Service.h"

namespace solvanta::platform {

// Changes go to the disk in the background from the next poll, and at once on Save and on destruction.
class Preferences final : public Service {
public:
    explicit Preferences(Files& files);
    ~Preferences() override;

    bool HasKey(std::string_view key) const { return values.Has(key); }
    int GetInt(std::string_view key, int fallback = 0) const { return values[key].AsInt(fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // False when the file cannot be written; the values then go out with the next change.
    bool Save();
    // The same in the background, and only when something changed. A failure is logged later.
    void SaveSoon();
    void Poll() override;

    // What was damaged at construction, set aside and read instead, in sentences. The game names it in its
    // log, which does not yet exist then.
    const std::vector<std::string>& Damage() const { return damage; }

private:
    void Set(std::string_view key, Json value);

    Files& files;
    Path path;
    std::vector<std::string> damage;
    Json values = Json::Object();
    bool changed = false;
};

}  // namespace solvanta::platform
