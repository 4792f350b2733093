/*
 * Plays each level many times with the bot, spread over forked processes. PlayTrials sets up the
 * results and a counter in memory that the children go on sharing. Each child runs Work, which
 * draws an index, turns it into a level and a seed, and stores what Play returns at that index. As
 * every index has its own place, it does not matter which child plays it or when; the parent waits
 * for all of them and cuts the flat array into levels.
 */
#include "levels/Trials.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <span>

#include "board/Managers.h"
#include "data/DataManager.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "drive/Driver.h"
#include "drive/ScratchFolder.h"
#include "drive/level/BoardView.h"
#include "drive/level/Bot.h"
#include "drive/level/Levels.h"
#include "level/IngameStateManager.h"
#include "platform/Console.h"

namespace solvanta {
namespace {

// An array that forked processes go on sharing.
template <class T>
class SharedArray {
public:
    // An item must hold its data within itself, since a pointer into one process's own heap means
    // nothing in another. It must also need no destructor, since the memory is unmapped without
    // one being run.
    explicit SharedArray(size_t count) {
        void* memory =
            mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        items = {static_cast<T*>(memory), count};
        std::uninitialized_value_construct(items.begin(), items.end());
    }
    ~SharedArray() { munmap(items.data(), items.size_bytes()); }
    SharedArray(const SharedArray&) = delete;
    SharedArray& operator=(const SharedArray&) = delete;

    std::span<T> items;
};

// A few of each item, and the start boosters that the seed's low bits pick.
void HandOutHelp(int seed) {
    constexpr int Items = 2;
    for (ITEM_TYPE item : ALL_ITEMS) DataManager::MyInfo().SetItemCount(static_cast<int>(item), Items);
    for (size_t i = 0; i < AllBoosters.size(); ++i) {
        // The shift binds tighter than the &, so bit i decides on booster i: seed 5, binary 101,
        // adds those at 0 and 2. Neighbouring seeds thus try different sets.
        if (seed >> i & 1) ZezuVirurGlobalDataStorage::Instance()->AddBooster({AllBoosters[i]});
    }
}

Trial Play(drive::Driver& driver, const LevelData& level, int seed, bool randomly) {
    driver.RequireGame();
    DataManager::StatisticInfo() = {};  // No streak, so no balancing.
    drive::EnterLevel(driver, level, seed);
    if (randomly) HandOutHelp(seed);
    drive::Bot bot(driver, seed);
    const drive::Outcome outcome = randomly ? bot.PlayRandomly() : bot.Play();
    if (outcome == drive::Outcome::Locked) {
        Console::PrintError("level {}, seed {}: locked at {}\n", level.gid, seed,
                            drive::DescribeBoard().Dump());
        return {Trial::Result::Locked};
    }
    return {outcome == drive::Outcome::Won ? Trial::Result::Won : Trial::Result::Lost,
            State().GetGivenMoveCount() - State().GetMoveCount(), seed};
}

void Work(const std::vector<LevelData>& levels, const TrialOptions& options, std::atomic<size_t>& next,
          std::span<Trial> trials) {
    const drive::ScratchFolder folder;
    drive::Driver driver({.dataDir = folder.Path()}, options.framesPerSecond);
    // The atomic increment gives each index to one worker only. A worker stops when it draws an
    // index past the end.
    for (size_t index = next++; index < trials.size(); index = next++) {
        // With 20 runs a level, index 45 is run 5 of the level at place 2, and with a first seed
        // of 1 it plays seed 6.
        LevelData level = levels[index / options.runs];
        level.move += options.extraMoves;
        const auto named = options.firstSeedByLevel.find(level.gid);
        const int firstSeed = named == options.firstSeedByLevel.end() ? options.firstSeed : named->second;
        const int seed = firstSeed + static_cast<int>(index % options.runs);
        try {
            // A throw leaves the entry Broken, as it was constructed, and the worker goes on to
            // the next index.
            trials[index] = Play(driver, level, seed, options.random);
        } catch (const std::exception& error) {
            Console::PrintError("level {}, seed {}: {}\n", level.gid, seed, error.what());
        }
    }
}

}  // namespace

// A process holds one engine, so the workers are processes.
std::vector<std::vector<Trial>> PlayTrials(const std::vector<LevelData>& levels,
                                           const TrialOptions& options) {
    SharedArray<Trial> trials(levels.size() * options.runs);
    SharedArray<std::atomic<size_t>> next(1);
    for (size_t job = 0; job < std::min<size_t>(options.jobs, trials.items.size()); ++job) {
        // Only the child gets 0 from fork. The parent goes straight on to start the next worker.
        if (fork() != 0) continue;
        try {
            Work(levels, options, next.items[0], trials.items);
        } catch (const std::exception& error) {
            Console::PrintError("{}\n", error.what());
        }
        // The child must not run on into the parent's loop and waiting. Unlike exit, _exit also
        // leaves alone the exit handlers and unwritten output buffers that it inherited.
        _exit(0);
    }
    while (wait(nullptr) > 0) continue;

    std::vector<std::vector<Trial>> byLevel;
    // The array's size is a multiple of the runs, so the steps land exactly on the end. The trials
    // are copied out because the shared memory is unmapped on return.
    for (auto first = trials.items.begin(); first != trials.items.end(); first += options.runs) {
        byLevel.emplace_back(first, first + options.runs);
    }
    return byLevel;
}

}  // namespace solvanta
