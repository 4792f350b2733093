#include "sweeps/FaultyDisk.h"

#include <fmt/format.h>

namespace solvanta::test {

using platform::Path;

void FaultyDisk::Plan(Mishap kind, size_t change) {
    mishap = kind;
    chosen = change;
    hasStruck = false;
}

void FaultyDisk::Write(const Path& path, std::string_view bytes) {
    const bool isChosen = Count("write", path);
    const bool isTheStores = path.parent_path().filename() == "standin";
    if (isTheStores ? HasKilled() : !Admit(isChosen, true, true)) return;
    Files::Write(path, bytes);
    holdsPayment |= isTheStores;
}

void FaultyDisk::WriteSoon(const Path& path, std::string bytes, Failed failed) {
    try {
        Write(path, bytes);
    } catch (const platform::FileError& error) {
        failed(error.what());
    }
}

void FaultyDisk::Append(const Path& path, std::string_view bytes) {
    if (Admit(logs.insert(path).second && Count("append to", path), true, false)) Files::Append(path, bytes);
}

void FaultyDisk::Move(const Path& from, const Path& to) {
    if (Admit(Count("move", from), false, false)) Files::Move(from, to);
}

void FaultyDisk::Remove(const Path& path) {
    if (Admit(Count("remove", path), false, false)) Files::Remove(path);
}

// True for the chosen change.
bool FaultyDisk::Count(const char* verb, const Path& path) {
    changes.push_back(fmt::format("{} {}", verb, path.filename().string()));
    if (mishap == Mishap::None || changes.size() != chosen + 1) return false;
    hasStruck = true;
    if (mishap == Mishap::Kill) onKill();
    return true;
}

// Throws for a change that fails, and is false for one that a dead game never made.
bool FaultyDisk::Admit(bool isChosen, bool needsSpace, bool isSave) {
    const bool fails = isChosen || (hasStruck && mishap == Mishap::Full && needsSpace);
    if (isSave && (fails || HasKilled())) ++savesRefused;
    if (HasKilled()) return false;
    if (fails) throw platform::FileError("No space left on device");
    return true;
}

}  // namespace solvanta::test
