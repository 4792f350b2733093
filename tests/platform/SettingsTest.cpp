/*
 * Checks how settings are read from a file, a pipe and the environment, how addresses are judged,
 * and how preferences and a device id survive restarts and damaged files. The fixture gives each
 * test a temporary folder, and the code under test works on real files in it. A restart is played
 * by making a new Preferences over the same Files. The damage tests depend on their order: a first
 * recall creates the id, files are then spoiled, and a further recall must find the id and mend
 * its copies.
 */
#include "platform/Settings.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "platform/DeviceId.h"
#include "platform/Preferences.h"
#include "support/Folders.h"
#include "support/Memory.h"

namespace solvanta::platform {
namespace {

// Members are built in the order they stand. Both files and file take their paths from folder, so
// folder has to come first, and it is then destroyed last.
struct StoredValues : testing::Test {
    test::TempFolder folder;
    Files files{{{}, folder.Path(), folder.Path()}};
    Path file = folder.Path() / "settings.json";
    Settings settings;
};

TEST_F(StoredValues, TheEnvironmentOverridesTheSettingsFile) {
    files.Write(file, R"({"test_host":"file","test_port":25,"test_flag":true})");
    // The key test_host is matched by SOLVANTA_TEST_HOST. The variable belongs to the whole
    // process, so it is removed again before later tests run, and the expectations below then show
    // that settings holds its own value.
    setenv("SOLVANTA_TEST_HOST", "environment", 1);
    settings.LoadFile(file);
    settings.LoadEnvironment();
    unsetenv("SOLVANTA_TEST_HOST");

    EXPECT_EQ(settings.Get("test_host"), "environment");
    EXPECT_EQ(settings.GetInt("test_port"), 25);
    EXPECT_TRUE(settings.GetBool("test_flag"));
    // The text "environment" is no number, and asking for it as one must throw rather than give 0.
    EXPECT_THROW(settings.GetInt("test_host"), SettingsError);
}

TEST_F(StoredValues, ABrokenSettingsFileIsNamedButNotQuoted) {
    // The string is never closed, so parsing fails right where the password stands. The message
    // has to help find the file without carrying its contents into a log.
    files.Write(file, "{\"password\":\"hunter2\n}");
    using namespace testing;
    EXPECT_THAT([&] { settings.LoadFile(file); },
                ThrowsMessage<SettingsError>(AllOf(HasSubstr("settings.json"), Not(HasSubstr("hunter2")))));
}

TEST_F(StoredValues, ASettingsFileLongerThanAnyRealOneIsRefusedUnread) {
    files.Write(file, "{}");
    // Growing the file pads it with zero bytes after the "{}". Expecting the length message, not
    // just any SettingsError, tells this refusal from a parse error.
    std::filesystem::resize_file(file, test::Gigabyte);
    using namespace testing;
    const auto refusal = ThrowsMessage<SettingsError>(HasSubstr("is refused: it is longer than 65536 bytes"));
    EXPECT_THAT([&] { settings.LoadFile(file); }, refusal);

    // A pipe has no size to weigh, and is read only as far as the limit.
    const Path pipe = folder.Path() / "piped.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for writing blocks until somebody opens it for reading, so the writer needs a
    // thread. The stream is a temporary that closes at the end of its statement, which gives the
    // reader its end of file. The pipe's path is captured by reference, so the thread must be
    // joined while pipe is alive.
    const auto pour = [&](std::string text) {
        return std::thread([&pipe, text = std::move(text)] { std::ofstream(pipe) << text; });
    };
    std::thread writer = pour(R"({"test_host": "piped"})");
    settings.LoadFile(pipe);
    writer.join();
    EXPECT_EQ(settings.Get("test_host"), "piped");
    // One byte over the limit, the shortest text that has to be refused, and with the same message
    // as the regular file.
    writer = pour(std::string(Settings::MaxFileBytes + 1, ' '));
    EXPECT_THAT([&] { settings.LoadFile(pipe); }, refusal);
    writer.join();
}

TEST_F(StoredValues, ASettingsPathThatIsNeitherAFileNorAWrittenPipeIsRefusedAtOnce) {
    // Generous for a refusal, yet it tells one apart from a load that sits waiting or keeps
    // reading.
    constexpr auto AtOnce = std::chrono::seconds(2);
    const Path pipe = folder.Path() / "unwritten.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A plain open of the unwritten pipe would wait for a writer that never comes, and /dev/zero
    // never reaches an end, so both must be recognised before any ordinary read.
    const std::pair<Path, const char*> cases[] = {
        {pipe, "is refused: it is a pipe that nothing writes to"},
        {folder.Path(), "is refused: it is not a file"},
        {"/dev/zero", "is refused: it is not a file"},
    };
    using namespace testing;
    for (const auto& [path, refusal] : cases) {
        SCOPED_TRACE(path);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT([&] { settings.LoadFile(path); }, ThrowsMessage<SettingsError>(HasSubstr(refusal)));
        EXPECT_LT(std::chrono::steady_clock::now() - start, AtOnce);
    }
}

TEST_F(StoredValues, AnAddressMustBeSecureUnlessItIsOnThisMachine) {
    // Plain http passes for loopback hosts alone, and ftp fails even there. "5" has no scheme, and
    // the last address has a space inside its host.
    const std::pair<const char*, bool> cases[] = {
        {"https://game.example/api", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost", true},
        {"http://game.example", false},
        {"5", false},
        {"ftp://127.0.0.1", false},
        {"https://game .example", false},
    };
    for (const auto& [address, accepted] : cases) {
        settings.Set("server_url", address);
        // The mail host is the same in each round, so the outcome turns on server_url.
        settings.Set("mail_host", "smtp.example");
        if (accepted) {
            EXPECT_NO_THROW(settings.CheckAddresses()) << address;
        } else {
            EXPECT_THROW(settings.CheckAddresses(), SettingsError) << address;
        }
    }
}

TEST_F(StoredValues, PreferencesOutlastTheRun) {
    {
        // The inner scope ends this object before the next one is made, so the 3 read below has to
        // come from what was saved.
        Preferences preferences(files);
        preferences.SetInt("count", 3);
        preferences.SetString("gone", "soon");
        preferences.DeleteKey("gone");
    }
    const Preferences preferences(files);
    EXPECT_EQ(preferences.GetInt("count"), 3);
    EXPECT_EQ(preferences.GetString("gone", "fallback"), "fallback");
}

// As a failing disk may, without leaving a last good copy.
void ChangeFirstDigit(const Path& file) {
    std::string bytes = Files({}).Read(file).value_or("");
    // The byte always changes and stays a digit: a leading 7 becomes 0, and a leading 0 becomes 1.
    // An empty or missing file makes at() throw instead of passing unnoticed.
    bytes.at(0) = bytes.at(0) == '0' ? '1' : '0';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(StoredValues, TheDeviceIdOutlivesDamageToEitherOfItsCopies) {
    const Path stored = folder.Path() / "preferences.json";
    // Each call acts as a fresh start: it reads the preferences anew, recalls the id, and tells
    // whether the preferences reported damage.
    const auto recall = [&] {
        Preferences preferences(files);
        return std::pair(DeviceId::Recall(files, preferences).id, !preferences.Damage().empty());
    };
    const std::string id = recall().first;
    ASSERT_EQ(id.size(), 32u);

    struct Damage {
        const char* name;
        std::function<void()> apply;
        bool isUnreadable = false;
    };
    // The cut preferences alone are expected to be reported. The id of the wrong type is still
    // valid JSON, and a lost file is not an unreadable one.
    const Damage damages[] = {
        {"preferences cut to a third",
         [&] { files.Write(stored, files.Read(stored)->substr(0, files.Size(stored) / 3)); }, true},
        {"an id of the wrong type", [&] { files.Write(stored, R"({"DeviceUniqueID":12345,"count":2})"); }},
        {"preferences lost", [&] { files.Remove(stored); }},
        {"the copy lost", [&] { files.Remove(folder.Path() / "device_id.txt"); }},
        {"the copy cut", [&] { files.Write(folder.Path() / "device_id.txt", id.substr(0, 10)); }},
        // Still an id, but another device's.
        {"a digit of the copy changed", [&] { ChangeFirstDigit(folder.Path() / "device_id.txt"); }},
    };
    for (const auto& [name, apply, isUnreadable] : damages) {
        SCOPED_TRACE(name);
        const std::string before = *files.Read(stored);
        apply();
        EXPECT_EQ(recall(), std::pair(id, isUnreadable));
        if (isUnreadable) {
            // The spoiled bytes are kept beside the original under ".unreadable", here the same
            // first third that the damage left.
            EXPECT_EQ(files.Read(stored.string() + ".unreadable"), before.substr(0, before.size() / 3));
        }
        // Both copies are whole again, for the next damage.
        EXPECT_EQ(Preferences(files).GetString("DeviceUniqueID"), id);
        // Just the 32 characters of the id are compared, so the copy may hold more after them.
        EXPECT_EQ(files.Read(folder.Path() / "device_id.txt").value_or("").substr(0, id.size()), id);
    }

    const test::TempFolder another;
    Files elsewhere{{{}, another.Path(), another.Path()}};
    Preferences preferences(elsewhere);
    EXPECT_NE(DeviceId::Recall(elsewhere, preferences).id, id) << "Another installation is another device.";
}

// Each copy keeps a last good copy of its own, so only damage to all four loses the id, and then it says so.
TEST_F(StoredValues, TheDeviceIdIsLostOnlyWithEveryCopyOfIt) {
    const Path stored = folder.Path() / "preferences.json";
    const Path copy = folder.Path() / "device_id.txt";
    const auto recall = [&] {
        Preferences preferences(files);
        return DeviceId::Recall(files, preferences);
    };
    const std::string id = recall().id;
    files.Write(copy, id);  // The copy is rewritten only after damage, and so has a last copy then.
    // A second save, so that the preferences too have a last copy with the id in it.
    Preferences(files).SetInt("count", 1);

    // Puts a folder where the file was. It is not empty, so it can neither be read as a file nor
    // be replaced by a simple rename.
    const auto damage = [&](const Path& path) {
        files.Remove(path.string() + ".unreadable");
        std::filesystem::remove(path);
        std::filesystem::create_directories(path / "in the way");
    };
    // Each set leaves at least one of the four places intact. The last one leaves just the copy
    // itself.
    const std::vector<Path> damages[] = {
        {stored},
        {copy},
        {stored, LastCopyOf(stored)},
        {copy, LastCopyOf(copy)},
        {stored, copy},
        {stored, LastCopyOf(copy), LastCopyOf(stored)},
    };
    for (const std::vector<Path>& paths : damages) {
        SCOPED_TRACE(testing::PrintToString(paths));
        for (const Path& path : paths) damage(path);
        const DeviceId::Recalled recalled = recall();
        EXPECT_EQ(recalled.id, id);
        EXPECT_FALSE(recalled.isLost);
        EXPECT_EQ(recall().id, id) << "Both copies are whole again.";
        // Both files are saved once more so that each has a last copy before the next round spoils
        // them.
        files.Write(copy, id);
        Preferences(files).SetInt("count", static_cast<int>(paths.size()) + 1);
    }

    // With all four gone a new id is made and the loss is told once. The recall after that finds
    // the new id stored and reports no loss.
    for (const Path& path : {stored, LastCopyOf(stored), copy, LastCopyOf(copy)}) damage(path);
    const DeviceId::Recalled recalled = recall();
    EXPECT_NE(recalled.id, id);
    EXPECT_TRUE(recalled.isLost);
    EXPECT_FALSE(recall().isLost) << "The new id is the device's from now on.";
}

}  // namespace
}  // namespace solvanta::platform
