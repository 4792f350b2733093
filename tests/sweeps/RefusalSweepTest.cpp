// A save file that refuses every write, whatever the cause, costs at most what only it holds: every other
// save goes on without it. Played on the player of a return: a level won online, then the network lost and
// two more won, then a quit; the next start, with the file writable again, goes online.

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "standin/server/Server.h"
#include "support/Folders.h"
#include "sweeps/Player.h"

namespace solvanta::test {
namespace {

namespace fs = std::filesystem;

constexpr size_t LastOnlineDeed = 1;  // After the start, the level won online.

void PlayAndLoseTheNetwork(Player& player) {
    player.Start();
    player.WinLevel();
    player.App().SetNetwork(false);
    player.WinLevel();
    player.WinLevel();
    player.Quit();
}

bool IsRequestFile(const fs::path& name) {
    return name.string().starts_with("MustSendMessages");
}

// Sets or clears a file's immutable flag; false where the file system or the user may not.
bool SetImmutable(const fs::path& file, bool on) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    int flags = 0;
    bool isSet = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (isSet) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        isSet = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(descriptor);
    return isSet;
}

// A real refusal of a file, taken back at the end of its scope.
class Refusal {
public:
    enum class Kind { Immutable, ReadOnly };

    Refusal(Kind kind, fs::path file) : kind(kind), file(std::move(file)) {
        if (kind == Kind::Immutable) {
            isInForce = SetImmutable(this->file, true);
        } else {
            std::error_code ignored;
            fs::permissions(this->file, fs::perms::owner_read, ignored);
            isInForce = !ignored;
        }
    }
    ~Refusal() { TakeBack(); }
    Refusal(const Refusal&) = delete;
    Refusal& operator=(const Refusal&) = delete;

    bool IsInForce() const { return isInForce; }

    void TakeBack() {
        if (!std::exchange(isInForce, false)) return;
        if (kind == Kind::Immutable) {
            SetImmutable(file, false);
        } else {
            std::error_code ignored;
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
        }
    }

private:
    Kind kind;
    fs::path file;
    bool isInForce = false;
};

// Whether the machine lets a refusal of this kind stop a write: the owner of a file may write a read-only
// one as root, and not every file system keeps the immutable flag.
bool CanRefuse(Refusal::Kind kind, const fs::path& folder) {
    const fs::path probe = folder / "probe";
    { std::ofstream(probe) << "probe"; }
    bool isRefused = false;
    {
        const Refusal refusal(kind, probe);
        isRefused = refusal.IsInForce() && open(probe.c_str(), O_WRONLY | O_CLOEXEC) < 0;
    }
    fs::remove(probe);
    return isRefused;
}

class RefusalSweep : public testing::Test {
protected:
    void SetUp() override {
        {
            Player player(startFolder.Path(), 0);
            player.Start();
            player.BuildSlot();
            player.WinLevel();
            player.Quit();
        }
        WithPlayer([this](Player& player) {
            PlayAndLoseTheNetwork(player);
            history = player.History();
            for (const fs::path& file : player.Disk().Written()) {
                const fs::path name = file.lexically_relative(player.Disk().Persistent());
                if (name.has_parent_path()) continue;  // The caches, the logs and the stand-in's own.
                if (name.extension() == ".dat" || name.extension() == ".json" || name.extension() == ".txt")
                    saves.push_back(name);
            }
        });
        ASSERT_GE(saves.size(), 5u);
    }

    void WithPlayer(const std::function<void(Player&)>& use) {
        const TempFolder folder;
        fs::copy(startFolder.Path(), folder.Path(), fs::copy_options::recursive);
        Player player(folder.Path(), 1);
        use(player);
    }

    // Plays the sitting with the file refused by `refuse`, which gives what takes the refusal back, and
    // starts online with a fresh process's files. The requests files alone hold the wins that were not yet
    // sent, so only theirs may be lost.
    void PlayRefused(const fs::path& name, const std::function<std::function<void()>(Player&)>& refuse) {
        const TempFolder folder;
        fs::copy(startFolder.Path(), folder.Path(), fs::copy_options::recursive);
        {
            Player player(folder.Path(), 1);
            const std::function<void()> takeBack = refuse(player);
            try {
                PlayAndLoseTheNetwork(player);
            } catch (const drive::DriveError& error) {
                if (!player.App().Unsaved()) ADD_FAILURE() << "The sitting went wrong: " << error.what();
            }
            player.App().Kill();
            takeBack();
        }
        Player player(folder.Path(), 2);
        try {
            player.Start();
            player.AwaitDelivery();
        } catch (const drive::DriveError& error) {
            FAIL() << "The next start went wrong: " << error.what();
        }
        const Holdings holdings = Holdings::OnServer(player.App().Server());
        EXPECT_EQ(Holdings::InGame(), holdings);
        const Holdings& kept = IsRequestFile(name) ? history[LastOnlineDeed] : history.back();
        EXPECT_GE(holdings.level, kept.level) << "The player is back at " << holdings << ", but had " << kept;
        EXPECT_GE(holdings.slots, kept.slots) << "The player is back at " << holdings;
    }

    TempFolder startFolder;
    std::vector<Holdings> history;
    std::vector<fs::path> saves;
};

TEST_F(RefusalSweep, EachFileInTurnForEachCause) {
    const std::errc causes[] = {std::errc::permission_denied, std::errc::operation_not_permitted,
                                std::errc::read_only_file_system, std::errc::io_error,
                                std::errc::no_space_on_device};
    for (const fs::path& name : saves) {
        for (const std::errc cause : causes) {
            SCOPED_TRACE(fmt::format("{} refused: {}", name.string(), std::make_error_code(cause).message()));
            PlayRefused(name, [&](Player& player) -> std::function<void()> {
                player.Disk().Refuse(name.string(), cause);
                return [&player] { player.Disk().Refuse(std::nullopt); };
            });
        }
    }
}

// The same on the machine's own file system, for the files that the sitting finds there.
TEST_F(RefusalSweep, EachFileInTurnMadeReadOnlyOrImmutable) {
    const struct {
        const char* name;
        Refusal::Kind kind;
    } kinds[] = {{"immutable", Refusal::Kind::Immutable}, {"read-only", Refusal::Kind::ReadOnly}};
    int kindsTried = 0;
    for (const auto& [kindName, kind] : kinds) {
        if (!CanRefuse(kind, startFolder.Path())) continue;
        ++kindsTried;
        for (const fs::path& name : saves) {
            if (!fs::exists(startFolder.Path() / name)) continue;
            SCOPED_TRACE(fmt::format("{} {}", name.string(), kindName));
            std::optional<Refusal> refusal;
            PlayRefused(name, [&](Player& player) -> std::function<void()> {
                refusal.emplace(kind, player.Disk().Persistent() / name);
                EXPECT_TRUE(refusal->IsInForce());
                return [&] { refusal->TakeBack(); };
            });
        }
    }
    if (kindsTried == 0)
        GTEST_SKIP() << "This machine lets every file here be written: the owner is root and the file system "
                        "keeps no immutable flag";
}

// The disk fills at each change that the quit makes in turn, so that some of its writes are made and some
// not. What the quit says must be true: it tells of lost progress where, and only where, a save file holds
// less than the undisturbed quit left in it.
TEST_F(RefusalSweep, TheQuitTellsOnlyOfWhatIsLost) {
    const auto savedFiles = [this](const fs::path& folder) {
        std::map<fs::path, std::string> files;
        for (const fs::path& name : saves) {
            std::ifstream file(folder / name, std::ios::binary);
            files[name] = std::string(std::istreambuf_iterator<char>(file), {});
        }
        return files;
    };
    std::vector<std::string> changes;
    size_t quitBegins = 0;
    std::map<fs::path, std::string> undisturbed;
    WithPlayer([&](Player& player) {
        player.beforeQuit = [&] {
            player.Disk().Flush();
            quitBegins = player.Disk().Changes().size();
        };
        PlayAndLoseTheNetwork(player);
        player.App().Kill();
        changes = player.Disk().Changes();
        undisturbed = savedFiles(player.Disk().Persistent());
    });
    ASSERT_LT(quitBegins, changes.size());
    for (size_t change = quitBegins; change < changes.size(); ++change) {
        const auto earlierAlike = static_cast<size_t>(
            std::count(changes.begin(), changes.begin() + static_cast<ptrdiff_t>(change), changes[change]));
        SCOPED_TRACE(fmt::format("the disk fills at {}, {} before it", changes[change], earlierAlike));
        WithPlayer([&](Player& player) {
            player.Disk().Plan(FaultyDisk::Mishap::Full, changes[change], earlierAlike);
            try {
                PlayAndLoseTheNetwork(player);
            } catch (const drive::DriveError& error) {
                if (!player.App().Unsaved()) ADD_FAILURE() << "The sitting went wrong: " << error.what();
            }
            player.App().Kill();
            std::vector<std::string> shortFiles;
            for (const auto& [name, bytes] : savedFiles(player.Disk().Persistent())) {
                if (bytes != undisturbed[name]) shortFiles.push_back(name.string());
            }
            EXPECT_EQ(player.App().Unsaved().has_value(), !shortFiles.empty())
                << player.App().Unsaved().value_or("The quit said nothing")
                << "; files short of the quit's: " << fmt::format("{}", fmt::join(shortFiles, ", "));
        });
    }
}

}  // namespace
}  // namespace solvanta::test
