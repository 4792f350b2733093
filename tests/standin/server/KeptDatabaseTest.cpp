// The accounts outlast damage to the file that holds them: a last good copy takes its place, and where none
// is left the devices keep what they hold.
#include <fstream>
#include <thread>

#include "platform/Files.h"
#include "standin/server/ServerFixture.h"
#include "standin/server/state/Database.h"
#include "standin/server/state/KeptDatabase.h"
#include "support/ReadOnly.h"

namespace solvanta::standin {
namespace {

namespace fs = std::filesystem;

using Damage = void (*)(const fs::path&);

void Fill(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

const std::pair<const char*, Damage> Damages[] = {
    {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
    {"removed", [](const fs::path& file) { fs::remove(file); }},
    {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 3); }},
    {"zeroed", [](const fs::path& file) { Fill(file, std::string(fs::file_size(file), '\0')); }},
    {"garbage", [](const fs::path& file) { Fill(file, std::string(20000, 'x')); }},
    {"of other tables",
     [](const fs::path& file) {
         fs::remove(file);
         Database(file).Run("CREATE TABLE accounts (name TEXT)");
     }},
    {"a folder",
     [](const fs::path& file) {
         fs::remove(file);
         fs::create_directories(file / "in the way");
     }},
};

using test::ReadOnly;

class KeptDatabaseTest : public ServerFixture {
protected:
    KeptDatabaseTest() {
        Login();
        Preset(5, 120, 7);
        Restart();  // As a clean exit and start do.
    }

    void ExpectTheAccount() {
        const Account kept = Stored();
        EXPECT_EQ(kept.id, accountId);
        EXPECT_EQ(kept.level, 5);
        EXPECT_EQ(kept.coins, 120);
        EXPECT_EQ(Send(LevelEnd(5, true)).status, 200) << "the device may still use it";
    }

    std::vector<platform::Path> SetAside() const {
        std::vector<platform::Path> found;
        for (const platform::Path& file : platform::Files({}).List(folder.Path()))
            if (file.string().find(".unreadable") != std::string::npos && !file.string().ends_with("-wal") &&
                !file.string().ends_with("-shm"))
                found.push_back(file);
        return found;
    }

    fs::path File() const { return folder.Path() / "server.sqlite"; }
    fs::path Copy() const { return folder.Path() / "server.sqlite.last"; }
};

TEST_F(KeptDatabaseTest, ADamagedOrMissingDatabaseGivesWayToItsCopyAndIsKeptAside) {
    size_t damaged = 0;
    for (const auto& [name, damage] : Damages) {
        SCOPED_TRACE(name);
        server.reset();
        damage(File());
        Restart();
        ExpectTheAccount();
        if (std::string_view(name) != "removed") ++damaged;
        EXPECT_EQ(SetAside().size(), damaged) << "each under a name of its own";
        Preset(5, 120, 7);  // The level won above, taken back for the next case.
        Restart();
    }
}

TEST_F(KeptDatabaseTest, ADamagedCopyIsTakenAgainAtTheStart) {
    for (const auto& [name, damage] : Damages) {
        SCOPED_TRACE(name);
        server.reset();
        damage(Copy());
        Restart();
        server.reset();
        fs::resize_file(File(), 0);
        Restart();
        ExpectTheAccount();
        Preset(5, 120, 7);
    }
}

// The account is gone, but the device still holds its progress: refused, it would start the player again.
TEST_F(KeptDatabaseTest, WithNoGoodCopyLeftADeviceKeepsItsAccountForLater) {
    for (const auto& [name, damage] : Damages) {
        SCOPED_TRACE(name);
        server.reset();
        fs::resize_file(File(), 0);
        damage(Copy());
        Restart();
        const platform::HttpResponse refused = Send(LevelEnd(5, true));
        EXPECT_EQ(refused.status, 410);
        EXPECT_TRUE(Json::Parse(refused.body).value()["result"].AsBool()) << "so the request is kept";

        const std::string lost = std::exchange(accountId, "");
        device = "device-b";
        Login();
        EXPECT_NE(accountId, lost) << "a new device plays as before";
        EXPECT_EQ(Send(Request("/auth/login")).status, 200);
        Restart();
        accountId = lost;
        device = "device-a";
        EXPECT_EQ(Send(LevelEnd(5, true)).status, 410) << "for good";
    }
}

TEST_F(KeptDatabaseTest, ADatabaseThatRefusesWritesKeepsTheServerFromStarting) {
    for (const fs::path& place : {File(), folder.Path()}) {
        SCOPED_TRACE(place);
        server.reset();
        {
            const ReadOnly readOnly(place);
            if (!readOnly.isSet) GTEST_SKIP() << "this file system has no read-only files for the superuser";
            EXPECT_THROW(Restart(), DatabaseError);
        }
        Restart();
        ExpectTheAccount();
        Preset(5, 120, 7);
    }
}

// A killed server takes no copy at its exit, and the device has forgotten what was answered since the start.
TEST_F(KeptDatabaseTest, TheCopyHoldsWhatWasAnsweredBeforeACrash) {
    ASSERT_EQ(Send(LevelEnd(5, true)).status, 200);
    const int won = Stored().level;
    ASSERT_GT(won, 5);
    server->SettleCopy();
    const std::optional<std::string> atTheCrash = platform::Files({}).Read(Copy());
    ASSERT_TRUE(atTheCrash);
    server.reset();  // Its clean exit's copy is then undone, as a kill would have left it.
    Fill(Copy(), *atTheCrash);
    fs::resize_file(File(), 0);
    Restart();
    EXPECT_EQ(Stored().level, won);
}

// A file removed under a running server holds nothing the copy should take.
TEST_F(KeptDatabaseTest, ADatabaseRemovedWhileServingIsNotCopiedOverItsCopy) {
    for (const char* journal : {"", "-wal", "-shm"}) fs::remove(File().string() + journal);
    ASSERT_EQ(Send(LevelEnd(5, true)).status, 200);
    server->SettleCopy();
    const std::optional<std::string> atTheCrash = platform::Files({}).Read(Copy());
    ASSERT_TRUE(atTheCrash);
    server.reset();
    Fill(Copy(), *atTheCrash);
    fs::remove(File());
    Restart();
    EXPECT_EQ(Stored().level, 5) << "as the copy was at the start";
}

TEST_F(KeptDatabaseTest, ACopyThatCannotBeMadeLeavesTheOneBefore) {
    server.reset();
    const std::optional<std::string> before = platform::Files({}).Read(Copy());
    fs::create_directories(folder.Path() / "server.sqlite.last.partial/in the way");
    Restart();
    Preset(9, 0, 0);
    server.reset();
    EXPECT_EQ(platform::Files({}).Read(Copy()), before);

    fs::resize_file(File(), 0);
    Restart();
    EXPECT_EQ(Stored().level, 5);
}

// Two servers may share a folder, and so the names that their copies are written to.
TEST(KeptDatabaseShared, CopiesOfTwoServersOnOneFolderTakeTurns) {
    const test::TempFolder folder;
    const fs::path file = folder.Path() / "server.sqlite";
    Database(file).Run("CREATE TABLE t (x)");
    const auto copy = [&] {
        Database database(file);
        for (int time = 0; time < 20; ++time) database.CopyTo(folder.Path() / "server.sqlite.last");
    };
    std::thread other([&] { EXPECT_NO_THROW(copy()); });
    EXPECT_NO_THROW(copy());
    other.join();
    EXPECT_EQ(Database::ReadOnly(folder.Path() / "server.sqlite.last").Flaw(), std::nullopt);
}

// A first start that is killed leaves a database that never held an account, which is no loss: a server that
// took it for one would answer every device it does not know as one whose account it lost.
TEST(KeptDatabaseFirstStart, OneThatEndedEarlyLeavesNothingLost) {
    const std::pair<const char*, void (*)(const fs::path&)> ends[] = {
        {"while the file was still empty", [](const fs::path& file) { Fill(file, ""); }},
        {"just after the file was made", [](const fs::path& file) { Database{file}; }},
        {"before the server's own tables", [](const fs::path& file) { KeptDatabase(file, false); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        const test::TempFolder folder;
        const fs::path file = folder.Path() / "server.sqlite";
        end(file);
        KeptDatabase store(file, false);
        EXPECT_FALSE(store.HasLostAccounts());
        EXPECT_EQ(store.TakeNotes(), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(folder.Path() / "server.sqlite.unreadable"));
    }
}

}  // namespace
}  // namespace solvanta::standin
