/*
 * Stands between the game and its real files, and lets each write, first append, move or removal
 * pass, fail or vanish. An override records and judges the change under the mutex, then releases
 * it before the base class does the work. The planned mishap strikes once, and what it leaves
 * behind, a full disk or a dead game, lasts until the next plan.
 */
#include "sweeps/FaultyDisk.h"

#include <fmt/format.h>

#include <algorithm>

namespace solvanta::test {

using platform::Path;

FaultyDisk::~FaultyDisk() {
    // Background work calls the overrides below, so it must end while this class's members still
    // exist.
    StopBackground();
}

// The list of changes is not cleared, so earlierAlike counts from the creation of this object, not
// from this call.
void FaultyDisk::Plan(Mishap kind, const std::string& change, size_t earlierAlike) {
    const std::scoped_lock lock(mutex);
    mishap = kind;
    chosen = change;
    chosenAlike = earlierAlike;
    hasStruck = false;
    isKillTold = false;
}

void FaultyDisk::FillUp(const Path& folder) {
    const std::scoped_lock lock(mutex);
    fullFolder = folder;
}

void FaultyDisk::Refuse(std::optional<std::string> fileName, std::errc cause) {
    const std::scoped_lock lock(mutex);
    refusedName = std::move(fileName);
    refusal = cause;
}

std::set<Path> FaultyDisk::Written() const {
    const std::scoped_lock lock(mutex);
    return written;
}

std::vector<std::string> FaultyDisk::Changes() const {
    const std::scoped_lock lock(mutex);
    return changes;
}

int FaultyDisk::SavesRefused() const {
    const std::scoped_lock lock(mutex);
    return savesRefused;
}

bool FaultyDisk::HasKilled() const {
    const std::scoped_lock lock(mutex);
    return HasKilledLocked();
}

bool FaultyDisk::HoldsPayment() const {
    const std::scoped_lock lock(mutex);
    return holdsPayment;
}

void FaultyDisk::Poll() {
    Files::Poll();
    bool isToTell = false;
    {
        const std::scoped_lock lock(mutex);
        // The exchange runs only after a kill, so the flag is set, and the callback made, once for
        // each plan.
        isToTell = HasKilledLocked() && !std::exchange(isKillTold, true);
    }
    // Called without the lock, as the callback may query this disk and the mutex is not recursive.
    if (isToTell) onKill();
}

void FaultyDisk::WriteWhole(const Path& path, std::string_view bytes) {
    {
        const std::scoped_lock lock(mutex);
        const bool isChosen = Count("write", path);
        written.insert(path);
        const bool isTheStores = path.parent_path().filename() == "standin";
        // Count comes first, so a kill chosen at this very write already stops it, for the store's
        // file too. A dropped write returns as if it had worked.
        if (isTheStores ? HasKilledLocked() : !Admit(isChosen, true, true, path)) return;
        if (refusedName == path.filename().string() && !HasKilledLocked()) {
            ++savesRefused;
            const std::error_code cause = std::make_error_code(refusal);
            throw platform::FileError(fmt::format("Cannot write {}: {}", path.string(), cause.message()),
                                      cause);
        }
        holdsPayment |= isTheStores;
    }
    Files::WriteWhole(path, bytes);
}

void FaultyDisk::AppendNow(const Path& path, std::string_view bytes) {
    {
        const std::scoped_lock lock(mutex);
        // The insertion succeeds only for a log's first append, so later ones are neither listed
        // nor chosen, yet a full disk or a kill still affects them.
        if (!Admit(logs.insert(path).second && Count("append to", path), true, false, path)) return;
    }
    Files::AppendNow(path, bytes);
}

void FaultyDisk::Move(const Path& from, const Path& to) {
    {
        const std::scoped_lock lock(mutex);
        // A move needs no space, so it still works on a full disk unless it is the chosen change
        // itself.
        if (!Admit(Count("move", from), false, false)) return;
    }
    Files::Move(from, to);
}

void FaultyDisk::Remove(const Path& path) {
    {
        const std::scoped_lock lock(mutex);
        if (!Admit(Count("remove", path), false, false)) return;
    }
    Files::Remove(path);
}

// True for the chosen change.
bool FaultyDisk::Count(const char* verb, const Path& path) {
    // Only the file name is used, so files of the same name in different folders count as alike.
    std::string change = fmt::format("{} {}", verb, path.filename().string());
    // Compared before this change is added to the list: with chosenAlike at 2, two equal entries
    // are already there and the third such change is struck.
    const bool isChosen = mishap != Mishap::None && !hasStruck && change == chosen &&
                          static_cast<size_t>(std::ranges::count(changes, change)) == chosenAlike;
    changes.push_back(std::move(change));
    if (!isChosen) return false;
    hasStruck = true;
    return true;
}

// Throws for a change that fails, and is false for one that a dead game never made.
bool FaultyDisk::Admit(bool isChosen, bool needsSpace, bool isSave, const Path& path) {
    const bool isInFullFolder = fullFolder && platform::IsWithin(*fullFolder, path);
    const bool fails = isChosen || (needsSpace && ((hasStruck && mishap == Mishap::Full) || isInFullFolder));
    // Counted before the kill is checked, so saves that a dead game never made are included.
    if (isSave && (fails || HasKilledLocked())) ++savesRefused;
    // Must come before the throw: the change chosen for a kill also counts as failing, but it has
    // to vanish without an error.
    if (HasKilledLocked()) return false;
    if (fails)
        throw platform::FileError(fmt::format("Cannot change {}: No space left on device", path.string()),
                                  std::make_error_code(std::errc::no_space_on_device));
    return true;
}

}  // namespace solvanta::test
