// Plays a sitting once undisturbed, and then once more for each of its file changes or replies, with a mishap
// at that one. Afterwards the game must start again, and game and server must agree on holdings that the
// undisturbed sitting passed through, no earlier than what was saved, paid for or confirmed.

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <fstream>
#include <random>

#include "standin/server/MemoryHttp.h"
#include "standin/server/Server.h"
#include "support/Folders.h"
#include "sweeps/Player.h"

namespace solvanta::test {
namespace {

using Mishap = FaultyDisk::Mishap;
using standin::MemoryHttp;

struct Sitting {
    const char* name;
    void (*play)(Player&);
    const Sitting* earlier = nullptr;  // Played first, undisturbed.
    bool isUnheard = false;            // Standard error refuses every write, from the start to the end.
};

// The same sitting, while what the game says on standard error goes to a disk that is full.
constexpr Sitting Unheard(Sitting sitting) {
    sitting.isUnheard = true;
    return sitting;
}

void PlayFirstMinutes(Player& player) {
    player.Start();
    player.BuildSlot();
    player.SwitchAway();
    player.WinLevel();
    player.Quit();
}

void PlayFirstMinutesOffline(Player& player) {
    player.App().SetNetwork(false);
    PlayFirstMinutes(player);
}

void PayAndLoseTheNetwork(Player& player) {
    player.Start();
    player.BuyPackage();
    player.App().SetNetwork(false);
    player.WinLevel();
    player.SwitchAway();
    player.App().SetNetwork(true);
    player.AwaitDelivery();
    player.Quit();
}

struct FileDamage {
    const char* name;
    void (*apply)(const std::filesystem::path& file);
};

void Overwrite(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

const FileDamage FileDamages[] = {
    {"cut",
     [](const std::filesystem::path& file) {
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     }},
    {"zeroed",
     [](const std::filesystem::path& file) {
         Overwrite(file, std::string(std::filesystem::file_size(file), '\0'));
     }},
    {"random",
     [](const std::filesystem::path& file) {
         std::mt19937 random(static_cast<unsigned>(std::hash<std::string>()(file.filename().string())));
         std::string bytes(std::filesystem::file_size(file), '\0');
         for (char& byte : bytes) byte = static_cast<char>(random());
         Overwrite(file, bytes);
     }},
    {"deleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
    {"a folder",
     [](const std::filesystem::path& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directories(file / "in the way");
     }},
};

// While it lasts no file can grow, the stand-in server's as little as the game's, as on a full disk: files
// can still be made, renamed and removed.
class NoRoomToGrow {
public:
    NoRoomToGrow() {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit none = before;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        std::signal(SIGXFSZ, SIG_IGN);  // So that the write fails, rather than ending the process.
    }
    ~NoRoomToGrow() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    NoRoomToGrow(const NoRoomToGrow&) = delete;
    NoRoomToGrow& operator=(const NoRoomToGrow&) = delete;

private:
    rlimit before{};
};

// While it lasts, standard error is a device that is always full.
class FullStandardError {
public:
    FullStandardError() : kept(dup(STDERR_FILENO)) {
        const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
        dup2(full, STDERR_FILENO);
        close(full);
    }
    ~FullStandardError() {
        dup2(kept, STDERR_FILENO);
        close(kept);
    }
    FullStandardError(const FullStandardError&) = delete;
    FullStandardError& operator=(const FullStandardError&) = delete;

private:
    int kept;
};

constexpr Sitting FirstOnline{"FirstOnline", PlayFirstMinutes};
constexpr Sitting FirstOffline{"FirstOffline", PlayFirstMinutesOffline};
constexpr Sitting Return{"Return", PayAndLoseTheNetwork, &FirstOffline};
constexpr Sitting UnheardFirstOnline = Unheard(FirstOnline);
constexpr Sitting UnheardFirstOffline = Unheard(FirstOffline);
constexpr Sitting UnheardReturn = Unheard(Return);

class Sweep : public testing::TestWithParam<const Sitting*> {
protected:
    void SetUp() override {
        if (GetParam()->isUnheard) unheard.emplace();
        if (const Sitting* earlier = GetParam()->earlier) {
            Player player(startFolder.Path(), 0);
            earlier->play(player);
        }
        WithPlayer([this](Player& player) {
            // The log of requests goes with the run.
            player.beforeQuit = [&] { exchanges = player.App().Network().Log(); };
            GetParam()->play(player);
            history = player.History();
            changes = player.Disk().Changes();
            for (const std::filesystem::path& file : player.Disk().Written())
                written.push_back(file.lexically_relative(player.Disk().Persistent()));
        });
    }

    void AtEachChange(Mishap mishap) {
        ASSERT_FALSE(changes.empty());
        for (size_t change = 0; change < changes.size(); ++change) {
            SCOPED_TRACE(fmt::format("change {}: {}", change, changes[change]));
            const auto earlierAlike = static_cast<size_t>(std::count(
                changes.begin(), changes.begin() + static_cast<ptrdiff_t>(change), changes[change]));
            Try([&](Player& player) { player.Disk().Plan(mishap, changes[change], earlierAlike); });
        }
    }

    // Outside the game's own API, one request to an address stands for all of them.
    void AtEachReply(MemoryHttp::Fault fault) {
        ASSERT_FALSE(exchanges.empty());
        for (auto exchange = exchanges.begin(); exchange != exchanges.end(); ++exchange) {
            fault.match = exchange->request.url;
            fault.skip = std::count_if(exchanges.begin(), exchange, [&](const MemoryHttp::Exchange& earlier) {
                return earlier.request.url.starts_with(fault.match);
            });
            if (fault.skip > 0 && !fault.match.starts_with(fmt::format("{}/api/", MemoryHttp::Address)))
                continue;
            SCOPED_TRACE(fmt::format("reply {} from {}", fault.skip, fault.match));
            Try([&](Player& player) { player.App().Network().Script(fault); });
        }
    }

    // After the undisturbed sitting, each file that the game writes whole, and each last good copy, is
    // damaged in its turn. The game must start again on the rest, and lose at most the last change of that
    // file.
    void AtEachFile(const FileDamage& damage) {
        const TempFolder played;
        std::filesystem::copy(startFolder.Path(), played.Path(), std::filesystem::copy_options::recursive);
        {
            Player player(played.Path(), 1);
            GetParam()->play(player);
        }
        const std::vector<std::filesystem::path> kept = KeptFiles(played.Path());
        ASSERT_FALSE(kept.empty());
        for (const std::filesystem::path& name : kept) {
            SCOPED_TRACE(fmt::format("{} {}", name.string(), damage.name));
            const TempFolder folder;
            std::filesystem::copy(played.Path(), folder.Path(), std::filesystem::copy_options::recursive);
            damage.apply(folder.Path() / name);
            Player player(folder.Path(), 2);
            try {
                ExpectAtMostTheLastDeedLost(player);
            } catch (const drive::DriveError& error) {
                ADD_FAILURE() << "The next start went wrong: " << error.what();
            }
        }
    }

    // A save sets aside what stands in its place, and a cache, a download or the events can be made again, so
    // a folder that takes the place of any file that the sitting writes costs nothing. Downloads come at the
    // start, so theirs is there from the start; the others' comes once the game has read them.
    void AtEachWrittenFile() {
        ASSERT_FALSE(written.empty());
        for (const std::filesystem::path& name : written) {
            SCOPED_TRACE(fmt::format("a folder in place of {}", name.string()));
            WithPlayer([&](Player& player) {
                const auto putFolder = [&] {
                    player.Disk().Flush();
                    const std::filesystem::path file = player.Disk().Persistent() / name;
                    std::filesystem::remove(file);
                    std::filesystem::create_directories(file / "in the way");
                };
                const std::string extension = name.extension().string();
                const bool isDownload = *name.begin() == "cache" ||
                                        (extension != ".dat" && extension != ".json" && extension != ".txt");
                bool isPut = isDownload;
                if (isDownload) putFolder();
                player.onDeed = [&](const Holdings&) {
                    if (!std::exchange(isPut, true)) putFolder();
                };
                PlayAndExpectNothingLost(player);
            });
        }
    }

    // As when the cache is on another disk than the saves, and that one is full.
    void WithTheCacheFolderFull() {
        WithPlayer([&](Player& player) {
            player.Disk().FillUp(player.Disk().Temporary());
            PlayAndExpectNothingLost(player);
        });
    }

    // The disk is full before the game starts. It opens all the same, on the saves it has, and plays offline;
    // once there is room again, the next start has lost nothing that was saved before. The notice that it
    // shows meanwhile is looked for in the program's own test on a small disk.
    void FromAFullStart() {
        const TempFolder folder;
        std::filesystem::copy(startFolder.Path(), folder.Path(), std::filesystem::copy_options::recursive);
        Holdings saved;
        try {
            const NoRoomToGrow full;
            Player player(folder.Path(), 1);
            EXPECT_FALSE(player.App().HasServer());
            player.Disk().FillUp(folder.Path());
            player.Start();
            saved = Holdings::InGame();
            if (!GetParam()->earlier) player.BuildSlot();  // The tutorial's first deed.
            player.WinLevel();
        } catch (const std::exception& error) {
            FAIL() << "The start on a full disk went wrong: " << error.what();
        }

        Player player(folder.Path(), 2);
        player.Start();
        player.AwaitDelivery();
        const Holdings holdings = Holdings::OnServer(player.App().Server());
        EXPECT_EQ(Holdings::InGame(), holdings);
        EXPECT_TRUE(holdings.level >= saved.level && holdings.slots >= saved.slots &&
                    holdings.jewels >= saved.jewels && holdings.payments >= saved.payments)
            << "The player is back at " << holdings << ", but had " << saved;
    }

private:
    void PlayAndExpectNothingLost(Player& player) {
        try {
            GetParam()->play(player);
            EXPECT_FALSE(player.App().Unsaved());
            ExpectDeedsKept(player, history.size() - 1);
        } catch (const drive::DriveError& error) {
            ADD_FAILURE() << "The play went wrong: " << error.what();
        }
    }

    // The whole files of the persistent folder and their copies, but not the logs, which are only appended.
    static std::vector<std::filesystem::path> KeptFiles(const std::filesystem::path& folder) {
        std::vector<std::filesystem::path> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::filesystem::path name = entry.path().lexically_relative(folder);
            const std::string extension = name.extension().string();
            if (entry.is_regular_file() && *name.begin() != "cache" &&
                (extension == ".dat" || extension == ".json" || extension == ".txt" || extension == ".last"))
                names.push_back(name);
        }
        std::ranges::sort(names);
        return names;
    }

    void ExpectAtMostTheLastDeedLost(Player& player) {
        ASSERT_GE(history.size(), 2u);
        ExpectDeedsKept(player, history.size() - 2);
    }

    void ExpectDeedsKept(Player& player, size_t kept) { test::ExpectDeedsKept(player, history, kept); }

    void WithPlayer(const std::function<void(Player&)>& use) {
        const TempFolder folder;
        std::filesystem::copy(startFolder.Path(), folder.Path(), std::filesystem::copy_options::recursive);
        Player player(folder.Path(), 1);
        use(player);
    }

    void Try(const std::function<void(Player&)>& plan) {
        WithPlayer([&](Player& player) {
            plan(player);
            const char* stage = "The sitting";
            try {
                PlayUntilKilled(player);
                stage = "The next start";
                ExpectRecovery(player);
            } catch (const drive::DriveError& error) {
                ADD_FAILURE() << stage << " went wrong: " << error.what();
            }
        });
    }

    // A game that could not save says so as it quits.
    void PlayUntilKilled(Player& player) {
        try {
            GetParam()->play(player);
        } catch (const drive::DriveError&) {
            if (!player.Disk().HasKilled() && !player.App().Unsaved()) throw;
        }
        player.App().Kill();
    }

    // The number of deeds after which the undisturbed sitting had these holdings.
    std::optional<size_t> DeedsBehind(const Holdings& holdings) const {
        const auto found = std::ranges::find(history, holdings);
        return found == history.end() ? std::nullopt : std::optional<size_t>(found - history.begin());
    }

    size_t DeedsConfirmed(Player& player) const {
        // A game that could never store its device id has no way back to its account.
        if (!player.Disk().Exists(player.Disk().Persistent() / "preferences.json")) return 0;
        try {
            return DeedsBehind(Holdings::OnServer(player.App().Server())).value_or(0);
        } catch (const std::runtime_error&) {
            return 0;  // The server has not heard of the player.
        }
    }

    // A save that was cut short may have left some files newer than others, but none older.
    void ExpectSaveOffline(Player& player) {
        player.App().SetNetwork(false);
        player.Start();
        const Holdings& saved = history[player.DeedsSaved()];
        const Holdings found = Holdings::InGame();
        EXPECT_TRUE(found.level >= saved.level && found.slots >= saved.slots && found.jewels >= saved.jewels)
            << "Saved " << saved << ", but offline the game has " << found;
        player.App().Quit();
    }

    void ExpectRecovery(Player& player) {
        const size_t secured = std::max({player.DeedsSaved(), player.DeedsPaid(), DeedsConfirmed(player)});
        player.Disk().Repair();
        if (player.Disk().SavesRefused() > 0) ExpectSaveOffline(player);

        player.App().SetNetwork(true);
        player.Start();
        player.AwaitDelivery();

        const Holdings holdings = Holdings::OnServer(player.App().Server());
        EXPECT_EQ(Holdings::InGame(), holdings);
        const std::optional<size_t> deeds = DeedsBehind(holdings);
        ASSERT_TRUE(deeds) << "The player never had " << holdings;
        EXPECT_GE(*deeds, secured) << "The player is back at " << holdings;
    }

    std::optional<FullStandardError> unheard;  // First, so that it lasts until all else is gone.
    TempFolder startFolder;
    std::vector<Holdings> history;
    std::vector<std::string> changes;
    std::vector<std::filesystem::path> written;
    std::vector<MemoryHttp::Exchange> exchanges;
};

using DiskSweep = Sweep;
using FullDiskSweep = Sweep;
using ReplySweep = Sweep;
using DamageSweep = Sweep;

TEST_P(DiskSweep, OneChangeFails) {
    AtEachChange(Mishap::Error);
}

TEST_P(FullDiskSweep, TheDiskFillsUp) {
    AtEachChange(Mishap::Full);
}

TEST_P(FullDiskSweep, TheDiskIsFullAtStart) {
    FromAFullStart();
}

TEST_P(DiskSweep, TheGameIsKilled) {
    AtEachChange(Mishap::Kill);
}

TEST_P(DiskSweep, AFolderStandsInPlaceOfAFile) {
    AtEachWrittenFile();
}

TEST_P(FullDiskSweep, TheCacheFolderIsFull) {
    WithTheCacheFolderFull();
}

TEST_P(DamageSweep, EachFileIsDamaged) {
    for (const FileDamage& damage : FileDamages) AtEachFile(damage);
}

TEST_P(ReplySweep, OneIsDropped) {
    AtEachReply({.loss = MemoryHttp::Loss::Reply});
}

TEST_P(ReplySweep, OneComesJustInTime) {
    AtEachReply({.delaySeconds = 4.5});
}

TEST_P(ReplySweep, OneIsGarbled) {
    AtEachReply({.garble = true});
}

std::string NameOf(const testing::TestParamInfo<const Sitting*>& test) {
    return test.param->name;
}

INSTANTIATE_TEST_SUITE_P(, DiskSweep, testing::Values(&FirstOnline, &FirstOffline, &Return), NameOf);
INSTANTIATE_TEST_SUITE_P(, FullDiskSweep, testing::Values(&FirstOnline, &FirstOffline, &Return), NameOf);
INSTANTIATE_TEST_SUITE_P(Unheard, FullDiskSweep,
                         testing::Values(&UnheardFirstOnline, &UnheardFirstOffline, &UnheardReturn), NameOf);
INSTANTIATE_TEST_SUITE_P(, DamageSweep, testing::Values(&FirstOffline, &Return), NameOf);
INSTANTIATE_TEST_SUITE_P(Unheard, DamageSweep, testing::Values(&UnheardFirstOffline, &UnheardReturn), NameOf);
INSTANTIATE_TEST_SUITE_P(, ReplySweep, testing::Values(&FirstOnline, &Return), NameOf);

}  // namespace
}  // namespace solvanta::test
