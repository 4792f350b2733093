// From the launch to the lobby, and the ways in which that can go wrong.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>

#include "data/player/BOOSTER_IID.h"
#include "data/time/TimeManager.h"
#include "drive/Screen.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "framework/log/Filelogger.h"
#include "framework/text/LocalizationText.h"
#include "framework/ui/UILoadingBlocker.h"
#include "platform/FileCheck.h"
#include "platform/FolderLock.h"
#include "platform/Json.h"
#include "platform/Launcher.h"
#include "platform/Preferences.h"
#include "startup/login/LoginScene.h"
#include "support/LobbyTest.h"
#include "support/Memory.h"
#include "support/ReadOnly.h"

namespace solvanta::test {
namespace {

using standin::MemoryHttp;

// Fixture for launches that meet a scripted reply, an edited account or damaged files. A test sets
// up the trouble, drives the game through the login, and then compares the screen, the player's
// data and the server's account.
class Login : public LobbyTest {
protected:
    // Both callers use this before their first Drive, so that the version check of the launch
    // already meets the new tables. Only force_update differs between the two kinds of release.
    void ReleaseNewVersion(bool forced) {
        Server().EditTables([forced](standin::Tables& tables) {
            tables.version.Set("version", 2011);
            tables.version.Set("force_update", forced ? 1 : 0);
        });
    }

    // The launch comes first and the login waits for the start button, so the reply is in place
    // before the request is made. It is meant for one request: the callers go on to expect that a
    // later login reaches the lobby.
    void AnswerLoginWith(int status, std::string body) {
        Launch();
        Network().Script({.match = "/auth/login", .status = status, .body = std::move(body)});
    }

    static bool IsBlocked() { return UILoadingBlocker::Instance()->IsShown(); }

    // Takes the key of a text and compares with what LocalizationText gives for it, so the tests
    // do not repeat the wording.
    static bool ShowsText(std::string_view name, const std::string& key) {
        return ShowsWords(name, LocalizationText::GetText(key));
    }

    // Looks through every object of that name on the screen and all the texts below it. A text
    // must equal the wanted words in full, and with no such object on the screen the answer is
    // false.
    static bool ShowsWords(std::string_view name, const std::string& wanted) {
        for (const Ref<Object>& object : drive::FindOnScreen(name)) {
            for (const Ref<Text>& text : object->GetAllInChildren<Text>())
                if (text->GetText() == wanted) return true;
        }
        return false;
    }

    // Ten bytes are left of each file, so it exists but has lost its content. Each name must be
    // there already, because resize_file throws for a missing file.
    void Damage(std::initializer_list<const char*> names) const {
        for (const char* name : names) std::filesystem::resize_file(dataFolder.Path() / name, 10);
    }
};

TEST_F(Login, ANewPlayerGetsOneAccountAndOneLogin) {
    options.settings["consent_required"] = "true";
    Launch();
    // The five seconds give the buttons time to appear too early, if they were not held back by
    // the consent form.
    Drive("expect TestConsent \n wait 5");
    EXPECT_FALSE(Shows("Start")) << "The buttons wait for the consent.";
    EXPECT_EQ(CountPlayed("BGM_Title"), 1);

    drive::PressStart(Driver());
    // A second press on the same scene, right behind the first, must start no second login. The
    // log of requests below shows that just one was sent.
    FindOfType<LoginScene>()->OnStartButtonClick();
    Drive("expect-scene _2_Lobby \n expect-gone LoginScene");
    EXPECT_EQ(Network().Log("/auth/login").size(), 1u);
    EXPECT_EQ(DataManager::GetCAUID(), Server().GetAccount().id);
    EXPECT_FALSE(IsBlocked());

    // The consent given in the first run is remembered, so the restarted game goes to the title
    // without the form.
    Drive("restart \n expect Start");
    EXPECT_FALSE(Shows("TestConsent"));
    Drive("expect-text AccountId uid: " + Server().GetAccount().id);
}

TEST_F(Login, ASlowVersionCheckHoldsTheStartButtonBehindTheBlocker) {
    Launch();
    // Six seconds keep the version check open while the title already shows its ButtonGroup. In
    // that gap the blocker must be up and the start button absent; the reply then brings the one
    // and takes away the other.
    Network().Script({.match = "/auth/version", .delaySeconds = 6});
    Drive("expect ButtonGroup");
    EXPECT_TRUE(IsBlocked());
    EXPECT_FALSE(Shows("Start"));
    Drive("expect Start");
    EXPECT_FALSE(IsBlocked());
}

TEST_F(Login, AFailedLoginGoesOnWithTheCachedRecords) {
    EnterLobby(12, [](standin::Account& account) { account.coins = 777; });
    // The booster is added on the device alone, with 600 seconds to run, so it can only come back
    // from the cached records.
    DataManager::MyInfo().AddUnlimitedItem(static_cast<int>(BOOSTER_IID::TNT), 600);
    Drive("network off \n restart \n login \n await-lobby");
    Drive("expect-text Coins 777 \n expect-text LevelNumber 12 \n expect-text Lives Full");
    // The range is 580 to 600 seconds, which leaves up to 20 seconds for the restart and the
    // login.
    EXPECT_NEAR(TimeManager::getRemainTime("TNT"), 590, 10);
    EXPECT_FALSE(TimeManager::HasTimer("special_offer_timer"));
}

TEST_F(Login, AnEpisodeThatCannotBeDownloadedGivesWayToTheFirst) {
    Launch();
    // The fault stays for every request that matches, so no retry can fetch the episode and the
    // login has to settle for 10011.
    Network().Script(
        {.match = "episodedata002", .times = MemoryHttp::Fault::Always, .status = 404, .body = "none"});
    // The account is changed after the launch but before the login, whose reply then sends the
    // player to episode 10021.
    Server().EditAccount(
        [](standin::Account& account) { account.currentCareer = account.lastCareer = 10021; });
    Drive("login");
    EXPECT_EQ(DataManager::CurrentEpisodeCode(), 10011);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(Login, TheDownloadShowsItsProgress) {
    Launch();
    // The delay holds the download open long enough for its halfway text to be seen.
    Network().Script({.match = "episodedata002", .delaySeconds = 2});
    Server().EditAccount(
        [](standin::Account& account) { account.currentCareer = account.lastCareer = 10021; });
    drive::PressStart(Driver());
    Drive("expect-text Download Downloading... 50% \n expect-gone LoginScene");
    EXPECT_EQ(DataManager::CurrentEpisodeCode(), 10021);
}

TEST_F(Login, AForcedUpdateOnlyLeadsToTheStore) {
    ReleaseNewVersion(true);
    // As after a restart from the lobby, the back key is live.
    Drive("watch-back-key \n expect ForceUpdatePopup \n expect Start \n wait 1");
    // The back key, a tap on the screen and the Update button are tried in turn. None of them may
    // close the popup or bring about a login; the last one opens the store page.
    Drive("back \n wait 1 \n tap-at -150 -390 \n tap Update \n wait 2");

    EXPECT_TRUE(Shows("ForceUpdatePopup"));
    EXPECT_FALSE(Shows("ForceUpdatePopup/Close"));
    EXPECT_TRUE(Network().Log("/auth/login").empty());
    // The cast to a reference throws if the launcher in use is another one, so the test cannot go
    // on without a record of the opened links.
    const auto& opened = dynamic_cast<platform::RecordingLauncher&>(Service<platform::Launcher>()).opened;
    ASSERT_FALSE(opened.empty());
    EXPECT_TRUE(opened.back().ends_with("/web/store.html"));
}

TEST_F(Login, AnOptionalUpdateCanBePutOff) {
    // With force_update at 0 the popup has its Close button, and behind it the login works as
    // usual.
    ReleaseNewVersion(false);
    Drive("tap ForceUpdatePopup/Close \n login");
}

TEST_F(Login, AFatalErrorIsShownAndThenRestartsTheGame) {
    // The popup must show the error number and name from the body, 444 and Broken, and not the
    // HTTP status 500.
    AnswerLoginWith(500, R"({"result": false, "error": 444, "error_name": "Broken"})");
    drive::PressStart(Driver());
    Drive("expect-text ErrorPopup Fatal error: 444 Broken");
    // The reference is taken before the popup is closed. It turns false once that scene is
    // destroyed, which is how the test tells a real restart from a popup that merely went away.
    const Ref<LoginScene> first = FindOfType<LoginScene>();
    Drive("tap ErrorPopup/Ok \n expect-gone ErrorPopup \n wait 1");
    EXPECT_FALSE(first);
    Drive("lobby");
}

TEST_F(Login, A401RestartsTheGameAtOnce) {
    AnswerLoginWith(401, R"({"result": true, "error": 401, "error_name": "Unauthorized"})");
    drive::PressStart(Driver());
    const Ref<LoginScene> first = FindOfType<LoginScene>();
    // There is no popup to wait for here, so the end of the first login scene is the sign of the
    // restart.
    Driver().WaitUntil([&] { return !first; }, "the restart");
    Drive("expect Start");
    EXPECT_FALSE(Shows("ErrorPopup"));
    Drive("lobby");
    // One request is the refused login and the other is the login after the restart.
    EXPECT_EQ(Network().Log("/auth/login").size(), 2u);
}

TEST_F(Login, ADamagedPreferencesFileCostsNeitherTheAccountNorItsProgress) {
    // Levels 1 to 3 are won, so the current level is 4 from here on.
    Drive("play-through 3 \n quit");
    const standin::Account played = Server().GetAccount();
    const platform::Path preferences = dataFolder.Path() / "preferences.json";
    // The content is read before the damage, so that its keys can be looked for after the next
    // login. TakeFromObject has to come before the parse, as its result is the text that is
    // parsed.
    const platform::Json before =
        *platform::Json::Parse(*platform::FileCheck::TakeFromObject(*platform::Files({}).Read(preferences)));
    // A third of the file remains, so 900 bytes would become 300: the JSON breaks off in the
    // middle and cannot be parsed.
    std::filesystem::resize_file(preferences, std::filesystem::file_size(preferences) / 3);

    Launch();
    Drive("login \n await-lobby");
    const std::string errors = *Service<platform::Files>().Read(Filelogger::PathForTempLogFile("error.txt"));
    // Two entries are expected in the error log: one for the damaged file that is moved away, and
    // one for the copy that is read in its place.
    EXPECT_THAT(errors, testing::HasSubstr(preferences.string() + " is set aside: its content is damaged"));
    EXPECT_THAT(errors,
                testing::HasSubstr(preferences.string() + " is damaged, and its last good copy is read"));
    EXPECT_TRUE(std::filesystem::exists(preferences.string() + ".unreadable"));
    EXPECT_EQ(DataManager::GetCAUID(), played.id);
    EXPECT_EQ(DataManager::MyInfo().GetCurrentGameLevel(), 4);
    EXPECT_EQ(CountLogged("PlayPrologueEffect"), 0);
    EXPECT_EQ(Server().GetAccount().id, played.id) << "No account was made in its place.";
    // One-off popups, daily counters and the first-open flag come from the last good copy.
    for (const auto& [key, value] : before.Members()) {
        // Only the presence of a key is checked, so a value that the launch itself updates does
        // not fail the test.
        EXPECT_TRUE(Service<platform::Preferences>().HasKey(key)) << key;
    }
}

// Play offline on the shipped copy would have the account pay again for levels that it has won, so without
// the record and its last good copy the game waits for the server's record.
TEST_F(Login, APlayerRecordLostWithItsLastCopyComesBackOnlyFromTheServer) {
    Drive("play-through 3 \n quit");
    Damage({"cacheUserInfo.dat", "cacheUserInfo.dat.last"});

    // The second start shows that the first one left nothing on the disk that would let the game
    // begin without the server.
    for (int start = 0; start < 2; ++start) {
        App().SetNetwork(false);
        Launch();
        drive::PressStart(Driver());
        Driver().WaitUntil([] { return Shows("ErrorPopup"); }, "the notice");
        EXPECT_TRUE(ShowsText("ErrorPopup", "Login_ProgressUnreadable"));
        // Three more seconds under the notice would reveal a login that goes on behind it.
        Drive("wait 3");
        EXPECT_TRUE(Shows("LoginScene")) << "no play on the shipped copy";
        App().Quit();
    }

    App().SetNetwork(true);
    Launch();
    Drive("login \n await-lobby");
    EXPECT_EQ(DataManager::MyInfo().GetCurrentGameLevel(), 4);
    EXPECT_EQ(DataManager::MyInfo().coin, Server().GetAccount().coins);
    App().Quit();
    // This time the network is off again, so level 4 can only come from the record that the online
    // login wrote.
    App().SetNetwork(false);
    Launch();
    Drive("login \n await-lobby");
    EXPECT_EQ(DataManager::MyInfo().GetCurrentGameLevel(), 4) << "offline again, from the record saved since";
}

// Damaged or deleted, every copy of the id gone leaves the account out of this device's reach. The player is
// told so in words that say where the record of that progress is kept, and each such record keeps a name of
// its own.
TEST_F(Login, ADeviceIdLostWithEveryCopySaysSoInWords) {
    const std::pair<const char*, void (*)(const platform::Path&)> losses[] = {
        {"damaged", [](const platform::Path& file) { std::filesystem::resize_file(file, 10); }},
        {"deleted", [](const platform::Path& file) { std::filesystem::remove(file); }},
    };
    const platform::Path record = dataFolder.Path() / "cacheUserInfo.dat";
    // Each entry pairs the path where a record is expected to be kept with the bytes it had before
    // the loss. It grows by one per round.
    std::vector<std::pair<platform::Path, std::string>> kept;
    Drive("play-through 3");
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        // Level and coins are read while the game still runs, because the notice of the next
        // launch has to name them. In the second round they belong to the account that the first
        // round ended with.
        const int level = DataManager::MyInfo().GetCurrentGameLevel();
        const int coins = DataManager::MyInfo().coin;
        App().Quit();
        for (const char* copy :
             {"preferences.json", "preferences.json.last", "device_id.txt", "device_id.txt.last"})
            if (std::filesystem::exists(dataFolder.Path() / copy)) lose(dataFolder.Path() / copy);
        // The record is read before the launch, which moves it to another name.
        const std::optional<std::string> played = platform::Files({}).Read(record);
        ASSERT_TRUE(played);
        // The list is still empty in the first round, which gives .orphaned; in the second it
        // holds one entry, which gives .orphaned.2.
        kept.emplace_back(record.string() + (kept.empty() ? ".orphaned" : ".orphaned.2"), *played);

        Launch();
        Driver().WaitUntil([] { return Shows("ErrorPopup"); }, "the notice");
        const std::string words =
            LocalizationText::GetText("Error_DeviceKeyLost") + "\n" +
            LocalizationText::Format("Login_RecordKeptAside", level, coins, kept.back().first.string());
        EXPECT_TRUE(ShowsWords("ErrorPopup", words)) << words;
        // All records kept so far are compared, so a later loss must not overwrite the record kept
        // from an earlier one.
        for (const auto& [aside, bytes] : kept)
            EXPECT_TRUE(platform::Files({}).Read(aside) == bytes) << aside << " kept aside whole";
        Drive("tap ErrorPopup/Ok \n login \n expect-scene _2_Lobby");
        EXPECT_FALSE(Shows("ErrorPopup")) << "once";
    }
}

// A refusal of the account for any other cause is told in the same way.
TEST_F(Login, ARecordWhoseAccountIsRefusedIsKeptAsideAndToldOf) {
    Drive("play-through 3 \n quit");
    EndProgram();
    const platform::Path record = dataFolder.Path() / "cacheUserInfo.dat";
    // The program has ended, so these are the very bytes that the next launch finds.
    const std::optional<std::string> played = platform::Files({}).Read(record);
    Launch();
    // Unlike the 401 that restarts the game at once, this reply has result false and meets the
    // record of a played account, and the player gets a notice.
    Network().Script({.match = "/auth/login", .status = 401, .body = R"({"result": false, "error": 401})"});
    drive::PressStart(Driver());
    Driver().WaitUntil([] { return Shows("ErrorPopup"); }, "the notice");
    const std::string aside = record.string() + ".orphaned";
    // After three wins the record stands at level 4. The coins can be taken from the server's
    // account, as the game was played online and both sides agree.
    EXPECT_TRUE(ShowsWords("ErrorPopup", LocalizationText::GetText("Login_AccountRefused") + "\n" +
                                             LocalizationText::Format("Login_RecordKeptAside", 4,
                                                                      Server().GetAccount().coins, aside)));
    EXPECT_TRUE(platform::Files({}).Read(aside) == played) << "kept aside whole";
    Drive("tap ErrorPopup/Ok \n lobby");
}

// The stand-in server keeps its database as the game keeps its records, so damage to it costs no win: its
// last good copy holds what it had answered, and the requests that wait bring the rest.
TEST_F(Login, DamageToTheServersDatabaseCostsNoWin) {
    const std::pair<const char*, void (*)(const platform::Path&)> damages[] = {
        {"emptied", [](const platform::Path& file) { std::filesystem::resize_file(file, 0); }},
        {"removed", [](const platform::Path& file) { std::filesystem::remove(file); }},
        {"cut short", [](const platform::Path& file) { std::filesystem::resize_file(file, 9000); }},
    };
    const platform::Path database = dataFolder.Path() / "standin/server.sqlite";
    // The level rises by 2 in each round, so the rounds play through 5, 7 and 9 and expect to
    // stand at 6, 8 and 10 afterwards.
    int level = 3;
    Drive("play-through 3");
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        level += 2;
        // These wins are made without a network, so the server has not heard of them when its
        // database is damaged.
        Drive("network off \n play-through " + std::to_string(level));
        const int coins = DataManager::MyInfo().coin;
        // The program ends before the damage, so that the change is made to a file at rest and is
        // first met by the next launch.
        EndProgram();
        damage(database);

        Launch();
        Drive("login \n await-lobby");
        EXPECT_EQ(DataManager::MyInfo().GetCurrentGameLevel(), level + 1);
        EXPECT_EQ(DataManager::MyInfo().coin, coins);
        // The server can only reach this level if the requests that waited on the device were sent
        // after the login.
        EXPECT_EQ(Server().GetAccount().level, level + 1);
        EXPECT_FALSE(Shows("ErrorPopup"));
    }
}

// With no good copy left the account is gone, but the player's progress is not: it plays on offline, told
// why, and its requests wait.
TEST_F(Login, WithNoGoodCopyOfTheServersDatabaseThePlayerKeepsItsProgress) {
    // The server learns of three wins and two more wait on the device, so the player stands at
    // level 6 while the lost account stood at 4.
    Drive("play-through 3 \n network off \n play-through 5");
    const int coins = DataManager::MyInfo().coin;
    EndProgram();
    // Both the database and its last copy are emptied. A copy that does not exist is passed over,
    // since resize_file would throw.
    for (const char* file : {"standin/server.sqlite", "standin/server.sqlite.last"})
        if (std::filesystem::exists(dataFolder.Path() / file))
            std::filesystem::resize_file(dataFolder.Path() / file, 0);
    const std::optional<std::string> unsent =
        platform::Files({}).Read(dataFolder.Path() / "MustSendMessages.dat");

    Launch();
    Driver().WaitUntil([] { return Shows("ErrorPopup"); }, "the notice");
    EXPECT_TRUE(ShowsText("ErrorPopup", "Login_ServerLostAccount"));
    Drive("tap ErrorPopup/Ok \n login \n await-lobby");
    EXPECT_EQ(DataManager::MyInfo().GetCurrentGameLevel(), 6);
    EXPECT_EQ(DataManager::MyInfo().coin, coins);
    // The record stays in use, so it must not be moved away as it is when an account is refused.
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "cacheUserInfo.dat.orphaned"));
    EndProgram();
    // The waiting requests must be the same bytes as before the launch: neither dropped nor
    // changed by a server that no longer knows the account.
    EXPECT_EQ(platform::Files({}).Read(dataFolder.Path() / "MustSendMessages.dat"), unsent);
}

// Damage to what the stand-in server keeps, or to the save folder's lock, keeps no player out. A key or the
// lock is made afresh, and the database is read from its last good copy; a database that cannot be written
// leaves the game to play offline, and say so.
TEST_F(Login, DamageBesideTheSavesKeepsNoPlayerOut) {
    // Puts a folder of the same name where the file was. As it is not empty, it can neither be
    // opened as a file nor taken away by a plain remove.
    const auto inTheWay = [](const platform::Path& file) {
        std::filesystem::remove(file);
        std::filesystem::create_directories(file / "in the way");
    };
    // The length stays and every byte becomes zero. The size has to be read before the stream is
    // opened, because opening it with trunc cuts the file to nothing.
    const auto zeroed = [](const platform::Path& file) {
        const std::string zeros(std::filesystem::file_size(file), '\0');
        std::ofstream(file, std::ios::binary | std::ios::trunc) << zeros;
    };
    // Stands before the cases because the damage of the last one fills it by reference, and it
    // must last through that whole round.
    std::optional<ReadOnly> readOnly;
    const struct {
        const char* file;
        std::function<void(const platform::Path&)> damage;
        bool isServerDown;
    } cases[] = {
        {"standin/keys/store", zeroed, false},
        {"standin/keys/analytics", inTheWay, false},
        {"running.lock", inTheWay, false},
        {"standin/server.sqlite", zeroed, false},
        {"standin/server.sqlite", [&](const platform::Path& file) { readOnly.emplace(file); }, true},
    };
    Drive("play-through 3 \n quit");
    for (const auto& [name, damage, isServerDown] : cases) {
        SCOPED_TRACE(name);
        EndProgram();
        // The program is down and the write protection of an earlier round is lifted before new
        // damage is done.
        readOnly.reset();
        damage(dataFolder.Path() / name);
        // Where the file could not be made read-only, the case proves nothing and is left out.
        if (readOnly && !readOnly->isSet) continue;
        Launch();
        if (isServerDown) {
            Driver().WaitUntil([] { return Shows("ErrorPopup"); }, "the notice");
            EXPECT_TRUE(ShowsText("ErrorPopup", "Login_ServerUnavailable"));
            Drive("tap ErrorPopup/Ok");
        }
        Drive("login \n await-lobby");
        EXPECT_EQ(DataManager::MyInfo().GetCurrentGameLevel(), 4);
        // Damaged files must be found under their .unreadable name. The read-only database is
        // whole, so nothing need be set aside for it.
        EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / (name + std::string(".unreadable"))) ||
                    isServerDown);
    }
}

// A lock file or a cache folder that refuses writes, as one made read-only or immutable, keeps no player
// out: the lock is set aside and made afresh, or else locked as it is, and without a cache the game plays on
// with its caches and its log off.
TEST_F(Login, ALockOrACacheThatRefusesWritesKeepsNoPlayerOut) {
    // Reads the flags of the file, changes only the immutable one and writes them back, so the
    // others are kept. The result is false if any step fails, as it does without the privilege to
    // set the flag or on a file system that lacks it. Opening for reading serves a folder too.
    const auto immutable = [](const platform::Path& path, bool on) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool isSet = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        isSet = isSet && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        if (descriptor >= 0) close(descriptor);
        return isSet;
    };
    // Replaces all permissions of the path. The owner keeps the right to execute because a folder
    // cannot be entered without it.
    const auto readOnly = [](const platform::Path& path, bool on) {
        std::error_code error;
        std::filesystem::permissions(
            path,
            on ? std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec
               : std::filesystem::perms::owner_all,
            error);
        // The owner writes a read-only file all the same as root.
        return !error && (!on || geteuid() != 0);
    };
    const struct {
        const char* name;
        std::function<bool(const platform::Path&, bool)> refuse;
    } ways[] = {{"immutable", immutable}, {"read-only", readOnly}};
    Drive("play-through 3 \n quit");
    int level = 4;
    int tried = 0;
    for (const char* name : {"running.lock", "cache"}) {
        for (const auto& [way, refuse] : ways) {
            SCOPED_TRACE(fmt::format("{} {}", name, way));
            EndProgram();
            const platform::Path path = dataFolder.Path() / name;
            if (!refuse(path, true)) {
                // A way that reports failure may have changed something: as root, the read-only
                // way sets the permissions and still returns false. It is undone before the next
                // way is tried.
                refuse(path, false);
                continue;
            }
            ++tried;
            Launch();
            Drive("login \n await-lobby");
            EXPECT_EQ(DataManager::MyInfo().GetCurrentGameLevel(), level);
            if (std::string_view(name) == "running.lock") {
                // A second lock on the same folder must fail while the game runs, whichever file
                // the first one ended up holding.
                platform::Files files(platform::Folders::Locate(dataFolder.Path()));
                EXPECT_THROW(platform::FolderLock{files}, platform::AlreadyRunning)
                    << "still one copy at a time";
            } else {
                EXPECT_TRUE(Service<platform::Files>().IsTemporaryOff());
            }
            // The old value goes into the script and the new one is what the next launch must
            // show: play-through 4 leaves level at 5, and the cache then starts from 5.
            Drive(fmt::format("play-through {} \n quit", level++));
            EndProgram();
            // The path is made writable only after the program has ended, so the whole run meets
            // the refusal. The launch that follows shows that the wins were saved meanwhile.
            refuse(path, false);
            std::filesystem::remove(dataFolder.Path() / "running.lock.unreadable");
            Launch();
            Drive("login \n await-lobby");
            EXPECT_EQ(DataManager::MyInfo().GetCurrentGameLevel(), level) << "the saves went on";
            Drive("quit");
            // One way that works is enough for each name; the second is tried only where the first
            // had no effect.
            break;
        }
    }
    if (tried == 0) GTEST_SKIP() << "This machine lets every file here be written";
}

// Each file is 1 GB of zeros that take no room on the disk. Read whole, any of them would take its gigabyte
// of memory; weighed first, it costs nothing, and the game goes on as it does past a damaged copy.
TEST_F(Login, AKeptFileLongerThanAnyOfItsKindIsRefusedFromItsSize) {
    // SetAside stands for a file that is found under its .unreadable name afterwards, Replaced for
    // one that is written anew with nothing kept.
    enum class Fate { SetAside, Replaced };
    const std::pair<const char*, Fate> cases[] = {
        {"device_id.txt", Fate::SetAside},        {"preferences.json", Fate::SetAside},
        {"cacheUserInfo.dat", Fate::SetAside},    {"MustSendMessages.dat", Fate::SetAside},
        {"AppEventRestore.json", Fate::Replaced}, {"standin/unfinished-purchases.json", Fate::SetAside},
    };
    // The limit lies far below the size of a single file, so reading even one of them whole would
    // exceed it.
    constexpr double MostMegabytes = 300;
    Drive("play-through 3 \n quit");
    const standin::Account played = Server().GetAccount();

    for (const auto& [name, fate] : cases) {
        SCOPED_TRACE(name);
        const platform::Path file = dataFolder.Path() / name;
        std::filesystem::create_directories(file.parent_path());
        // Opening in append mode creates a missing file without emptying one that exists. The file
        // must be there for resize_file, which then lengthens it with zeros after whatever it
        // held.
        std::ofstream{file, std::ios::app};
        std::filesystem::resize_file(file, Gigabyte);

        // Both the launch and the login are measured, so it does not matter at which of the two a
        // file is opened.
        EXPECT_LT(PeakMegabytesDuring([&] {
                      Launch();
                      Drive("login \n await-lobby");
                  }),
                  MostMegabytes);
        EXPECT_EQ(DataManager::GetCAUID(), played.id);
        EXPECT_EQ(DataManager::MyInfo().GetCurrentGameLevel(), 4);
        // The comparison works both ways: a file with the fate Replaced must leave no .unreadable
        // copy behind.
        EXPECT_EQ(std::filesystem::exists(file.string() + ".unreadable"), fate == Fate::SetAside);
        if (fate == Fate::Replaced) {
            EXPECT_LT(std::filesystem::file_size(file), Gigabyte);
        }
        Drive("quit");
        // The copy goes before the next round, so the long files do not pile up.
        std::filesystem::remove(file.string() + ".unreadable");
    }
}

}  // namespace
}  // namespace solvanta::test
