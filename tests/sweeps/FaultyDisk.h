// The game's files, with a mishap at one chosen change.
#pragma once

#include <functional>
#include <set>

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

    // Changes are counted from 0.
    void Plan(Mishap kind, size_t change);
    void Repair() { Plan(Mishap::None, 0); }

    // A description of each change so far. Only the first line of a log counts: the others are all alike.
    const std::vector<std::string>& Changes() const { return changes; }
    int SavesRefused() const { return savesRefused; }
    bool HasKilled() const { return hasStruck && mishap == Mishap::Kill; }

    // Whether the stand-in store has taken money. Its file is not the game's, so only a kill affects it.
    bool HoldsPayment() const { return holdsPayment; }

    std::function<void()> onKill;

    void Write(const platform::Path& path, std::string_view bytes) override;
    // At once, so that a mishap strikes in the frame that made the change.
    void WriteSoon(const platform::Path& path, std::string bytes, Failed failed) override;
    void Append(const platform::Path& path, std::string_view bytes) override;
    void Move(const platform::Path& from, const platform::Path& to) override;
    void Remove(const platform::Path& path) override;

private:
    bool Count(const char* verb, const platform::Path& path);
    bool Admit(bool isChosen, bool needsSpace, bool isSave);

    Mishap mishap = Mishap::None;
    size_t chosen = 0;
    bool hasStruck = false;
    bool holdsPayment = false;
    int savesRefused = 0;
    std::vector<std::string> changes;
    std::set<platform::Path> logs;
};

}  // namespace solvanta::test
