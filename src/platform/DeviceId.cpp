#include "platform/DeviceId.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/Console.h"
#include "platform/FileCheck.h"
#include "platform/Hash.h"

namespace solvanta::platform::DeviceId {
namespace {

constexpr const char* PreferenceKey = "DeviceUniqueID";
constexpr const char* CopyFileName = "device_id.txt";
constexpr size_t IdBytes = 16;
// The copy holds the id's 32 digits and a line with their check. A longer file is damaged, and is not read.
constexpr uintmax_t MaxCopyBytes = 1 << 10;

// Every id this game has made has this form, so anything else is a damaged copy.
bool IsWellFormed(std::string_view id) {
    return id.size() == 2 * IdBytes && std::ranges::all_of(id, [](char digit) {
               return std::isxdigit(static_cast<unsigned char>(digit));
           });
}

// A changed digit would still make an id, of another device, so the copy carries a check; one of an earlier
// build has none.
std::string IdIn(std::string_view copy) {
    const std::optional<std::string> id = FileCheck::TakeLine(copy);
    return id && IsWellFormed(*id) ? *id : "";
}

}  // namespace

Recalled Recall(Files& files, Preferences& preferences) {
    const Path copy = files.Persistent() / CopyFileName;
    KeptContent found =
        files.ReadKept(copy, MaxCopyBytes, [](std::string_view bytes) { return !IdIn(bytes).empty(); });
    const std::string kept = IdIn(found.bytes.value_or(""));
    const std::string stored = preferences.GetString(PreferenceKey);

    // The copy that is never rewritten wins: it holds the id that the account was made with.
    const bool isNew = !IsWellFormed(kept) && !IsWellFormed(stored);
    Recalled recalled{.id = IsWellFormed(kept)     ? kept
                            : IsWellFormed(stored) ? stored
                                                   : RandomHex(IdBytes),
                      .isNew = isNew,
                      .isLost = isNew && !(found.damage.empty() && preferences.Damage().empty()),
                      .damage = std::move(found.damage)};
    const std::string& id = recalled.id;

    // The account hangs on this id, so it is on the disk before it is on the wire, and whole again after
    // damage.
    const std::string checkedCopy = FileCheck::AddLine(id);
    if (found.bytes != checkedCopy || !recalled.damage.empty()) {
        try {
            files.Write(copy, checkedCopy);
        } catch (const FileError& error) {
            Console::PrintError("{}\n", error.what());
        }
    }
    if (stored != id) {
        preferences.SetString(PreferenceKey, id);
        preferences.Save();
    }
    return recalled;
}

}  // namespace solvanta::platform::DeviceId
