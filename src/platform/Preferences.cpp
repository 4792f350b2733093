#include "platform/Preferences.h"

#include <fmt/format.h>

#include "platform/Console.h"
#include "platform/FileCheck.h"

namespace solvanta::platform {
namespace {

// After the whole game the file holds a dozen keys in some 420 bytes. A longer one is set aside unread.
constexpr uintmax_t MaxPreferencesBytes = 256 << 10;

}  // namespace

Preferences::Preferences(Files& files) : files(files), path(files.Persistent() / "preferences.json") {
    std::optional<Json> stored;
    KeptContent found = files.ReadKept(path, MaxPreferencesBytes, [&](std::string_view text) {
        const std::optional<std::string> checked = FileCheck::TakeFromObject(text);
        stored = checked ? Json::Parse(*checked) : std::nullopt;
        return stored && stored->IsObject();
    });
    if (found.bytes) values = std::move(*stored);
    damage = std::move(found.damage);
    changed = !damage.empty();  // What was read instead is written back, so that it has a last copy again.
}

Preferences::~Preferences() {
    if (changed) Save();
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return static_cast<float>(values[key].AsDouble(fallback));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json& value = values[key];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void Preferences::Set(std::string_view key, Json value) {
    if (values[key] == value) return;
    values.Set(key, std::move(value));
    changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    changed |= values.Has(key);
    values.Remove(key);
}

void Preferences::DeleteAll() {
    values = Json::Object();
    changed = true;
}

bool Preferences::Save() {
    changed = false;
    try {
        files.Write(path, FileCheck::AddToObject(values.Dump(1)));
        return true;
    } catch (const FileError& error) {
        Console::PrintError("{}\n", error.what());
        return false;
    }
}

void Preferences::SaveSoon() {
    if (!changed) return;
    changed = false;
    files.WriteSoon(path, FileCheck::AddToObject(values.Dump(1)),
                    [](const std::string& error) { Console::PrintError("{}\n", error); });
}

// In the background, so that a frame never waits for the disk; nor for a write of the file still under way.
void Preferences::Poll() {
    SaveSoon();
}

}  // namespace solvanta::platform
