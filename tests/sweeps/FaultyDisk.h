// The game's files, with a mishap at one chosen change. Changes are failed where the game makes them, on the
// main thread or in the background.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "platform/Files.h"

namespace solvanta::test {

class FaultyDisk final : public platform::Files {
public:
    enum class Mishap {
        None,
        Error,  // That one change fails.
        Full,   // It fails, and so does every later one that needs space.
        Kill,   // The game dies just before it: nothing more reaches the disk.
    };

    using Files::Files;
    ~FaultyDisk() override;

    // The change is named by its description and by how many changes of that description came before it,
    // as changes made in the background may come in another order from run to run.
    void Plan(Mishap kind, const std::string& change, size_t earlierAlike);
    void Repair() { Plan(Mishap::None, {}, 0); }
    // Every later change below the folder that needs space fails, as on a full disk of its own.
    void FillUp(const platform::Path& folder);
    // Every later write of the files of that name is refused for the cause given, as by a file that cannot be
    // written; none takes it back.
    void Refuse(std::optional<std::string> fileName, std::errc cause = std::errc::permission_denied);

    // Every file that was written whole, or was to be.
    std::set<platform::Path> Written() const;

    // A description of each change so far. Only the first line of a log counts: the others are all alike.
    std::vector<std::string> Changes() const;
    int SavesRefused() const;
    bool HasKilled() const;

    // Whether the stand-in store has taken money. Its file is not the game's, so only a kill affects it.
    bool HoldsPayment() const;

    // Called on the main thread, at the poll after the kill when it struck in the background.
    std::function<void()> onKill;

    void Poll() override;
    void Move(const platform::Path& from, const platform::Path& to) override;
    void Remove(const platform::Path& path) override;

protected:
    void WriteWhole(const platform::Path& path, std::string_view bytes) override;
    void AppendNow(const platform::Path& path, std::string_view bytes) override;

private:
    bool Count(const char* verb, const platform::Path& path);
    bool Admit(bool isChosen, bool needsSpace, bool isSave, const platform::Path& path = {});
    bool HasKilledLocked() const { return hasStruck && mishap == Mishap::Kill; }

    mutable std::mutex mutex;
    Mishap mishap = Mishap::None;
    std::string chosen;
    size_t chosenAlike = 0;
    bool hasStruck = false;
    bool isKillTold = false;
    bool holdsPayment = false;
    int savesRefused = 0;
    std::vector<std::string> changes;
    std::set<platform::Path> logs;
    std::set<platform::Path> written;
    std::optional<platform::Path> fullFolder;
    std::optional<std::string> refusedName;
    std::errc refusal = std::errc::permission_denied;
};

}  // namespace solvanta::test
