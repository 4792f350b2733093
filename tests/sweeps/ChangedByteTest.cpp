// Plays a sitting once, online and then offline so that wins wait unsent, and then changes a single byte of
// one save file at a time, at places spread over the whole file, as a failing disk or a bad memory cell may.
// After each, the game must start again, offline and online, and the player may lose at most what the last
// deed changed, whichever file it was and wherever the byte lay.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "standin/server/Server.h"
#include "support/Folders.h"
#include "sweeps/Player.h"

namespace solvanta::test {
namespace {

namespace fs = std::filesystem;

void PlayOnlineThenOffline(Player& player) {
    player.Start();
    player.BuildSlot();  // The tutorial's first deed.
    player.WinLevel();
    player.BuyPackage();
    player.SwitchAway();
    player.App().SetNetwork(false);
    player.WinLevel();
    player.WinLevel();
    player.BuildSlot();
    player.Quit();
}

// What a byte is changed to: one bit of it, so that a digit becomes another digit and a letter another letter
// as often as a quote or a brace becomes something else.
constexpr unsigned char Flips[] = {0x01, 0x02, 0x04, 0x10};

// The files that hold progress, and their last good copies. Not the caches, downloads and logs, which can be
// made again, nor the stand-in server's own database and keys.
std::vector<fs::path> SaveFiles(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path name = entry.path().lexically_relative(folder);
        const std::string text = name.generic_string();
        const std::string extension = name.extension().string();
        const bool isCopy = extension == ".last";
        const std::string kind = (isCopy ? name.stem() : name).extension().string();
        if (entry.is_regular_file() && !text.starts_with("cache/") && !text.starts_with("standin/keys/") &&
            !text.starts_with("standin/server.") && (kind == ".dat" || kind == ".json" || kind == ".txt"))
            names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

// Places spread over the file, each a little way into its share, so that keys, values and punctuation are
// all met.
std::vector<size_t> Places(const fs::path& name, size_t size, size_t count) {
    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>()(name.string())));
    count = std::min(count, size);
    std::vector<size_t> places;
    for (size_t share = 0; share < count; ++share) {
        const size_t from = size * share / count;
        const size_t to = size * (share + 1) / count;
        places.push_back(from + random() % std::max<size_t>(to - from, 1));
    }
    return places;
}

// The changes are dealt out in turn to this many tests, which a parallel run plays side by side: one alone
// would take minutes.
constexpr size_t Shares = 8;

class ByteSweep : public testing::TestWithParam<size_t> {
protected:
    void SetUp() override {
        Player player(played.Path(), 1);
        PlayOnlineThenOffline(player);
        history = player.History();
        ASSERT_GE(history.size(), 2u);
    }

    // Changes a byte at that many places of each save file and of each last good copy, each in a copy of the
    // played folder of its own, and tries this test's share of them. A copy is read only when its file is
    // damaged, so fewer places of it will do.
    void AtPlacesOfEachFile(size_t placesInEachFile, size_t placesInEachCopy) {
        const std::vector<fs::path> files = SaveFiles(played.Path());
        ASSERT_FALSE(files.empty());
        size_t turn = 0;
        for (const fs::path& name : files) {
            const std::string bytes = platform::Files({}).Read(played.Path() / name).value_or("");
            const bool isCopy = name.extension() == ".last";
            const std::vector<size_t> places =
                Places(name, bytes.size(), isCopy ? placesInEachCopy : placesInEachFile);
            for (size_t which = 0; which < places.size(); ++which) {
                if (turn++ % Shares != GetParam()) continue;
                std::string changed = bytes;
                const size_t place = places[which];
                changed[place] = static_cast<char>(changed[place] ^ Flips[which % std::size(Flips)]);
                SCOPED_TRACE(fmt::format("{}, byte {} of {}: '{}' became '{}', in ...{}...", name.string(),
                                         place, bytes.size(), bytes[place], changed[place],
                                         Around(changed, place)));
                Try(name, changed);
            }
        }
    }

private:
    static std::string Around(const std::string& bytes, size_t place) {
        constexpr size_t Reach = 24;
        const size_t from = place > Reach ? place - Reach : 0;
        return bytes.substr(from, 2 * Reach);
    }

    void Try(const fs::path& name, const std::string& changed) {
        const TempFolder folder;
        fs::copy(played.Path(), folder.Path(), fs::copy_options::recursive);
        std::ofstream(folder.Path() / name, std::ios::binary | std::ios::trunc) << changed;
        Player player(folder.Path(), 2);
        try {
            ExpectAtMostTheLastDeedLost(player);
        } catch (const drive::DriveError& error) {
            ADD_FAILURE() << "The next start went wrong: " << error.what();
        }
    }

    // The next start, offline and then online, has at least what the sitting had before its last deed.
    void ExpectAtMostTheLastDeedLost(Player& player) {
        ExpectDeedsKept(player, history, history.size() - 2);
        player.App().Quit();
    }

    TempFolder played;
    std::vector<Holdings> history;
};

TEST_P(ByteSweep, OneByteOfASaveFileIsChanged) {
    AtPlacesOfEachFile(30, 6);
}

INSTANTIATE_TEST_SUITE_P(, ByteSweep, testing::Range<size_t>(0, Shares));

}  // namespace
}  // namespace solvanta::test
