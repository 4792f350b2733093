/*
 * Checks that the game's records outlast restarts, lost connections and damaged files, that a
 * login brings the server's values without losing local ones, and that the level window and the
 * compressed files keep to their limits. The tests start the game through the fixture, change
 * records or files, let the game save, load or meet the server, and compare what is left. Cache
 * files are damaged only while no game is running, because a running one would write over them
 * when it quits.
 */
#include <fstream>

#include "data/CacheFile.h"
#include "data/DataFixture.h"
#include "data/ZipUtil.h"
#include "platform/RecordJson.h"

namespace solvanta::test {
namespace {

using platform::ToJsonText;
using DataHub = DataTest;

TEST_F(DataHub, AFirstRunWithoutNetworkIsPlayableFromTheShippedCopies) {
    // The start includes the wait for the replay, which therefore has to end without a connection
    // too.
    StartOffline();
    EXPECT_TRUE(DataManager::IsReady());
    EXPECT_EQ(DataManager::GetCAUID(), "");
    EXPECT_EQ(DataManager::UserInfo().lifeData.life_count, 5);
    EXPECT_TRUE(DataManager::UserInfo().TutorialAvailibilityCheck(Enum_TutorialCode::FirstSlot));
    EXPECT_TRUE(DataManager::LocalOption().Option_BGM);
    EXPECT_EQ(DataManager::LevelData().GetNowLevelData()->gid, 1);
    EXPECT_GT(DataManager::GameInfo().GetBasicClearCoin(0), 0);
    EXPECT_TRUE(DataManager::EpisodeProgress().HaveToPlayPrologueCutscene());
    EXPECT_TRUE(DataManager::SpecialEpisodeProgress().FindEpisode(20011));
}

TEST_F(DataHub, AllSixRecordsSurviveARestart) {
    // Comparing the serialised text catches a change in any field that is written, not just in
    // those set below.
    const auto everything = [] {
        return ToJsonText(DataManager::MyInfo()) + ToJsonText(DataManager::LevelData()) +
               ToJsonText(DataManager::GameInfo()) + ToJsonText(DataManager::EpisodeProgress()) +
               ToJsonText(DataManager::SpecialEpisodeProgress()) +
               ToJsonText(DataManager::AlteredDecorationItemSlotInfo());
    };
    StartOnline();
    DataManager::MyInfo().UpdateItemCount(2, 5);
    // 1.1 has no exact binary form, so the text matches after the restart only if the float is
    // written with enough digits.
    DataManager::LevelData().levelDataList.at(0).startTimeStamp = 1.1f;
    DataManager::LocalOption().Option_SFX = false;
    DataManager::EpisodeProgress().SetAsPlayedPrologueCutscene();
    DataManager::SpecialEpisodeProgress().CurrentEpisodeProgressInfo().UpdateSlotItem(1, 2);
    DataManager::AlteredDecorationItemSlotInfo().UpdateAlteredSlotList({{.slotID = 1001101, .version = 9}});
    DataManager::StatisticInfo().LevelStart();
    const std::string before = everything();

    App().Quit();
    Start();
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(DataManager::AlteredDecorationItemSlotInfo().lastestVersion, 9u);
    EXPECT_EQ(DataManager::StatisticInfo().current_level_try_count, 1);
    // The tries of the level are kept over the restart, while the count for the session begins
    // again at 0.
    EXPECT_EQ(DataManager::StatisticInfo().level_try_all_count_this_session, 0);
}

TEST_F(DataHub, LosingFocusSavesExceptInTheFirstScenes) {
    Start();
    Drive("focus off");
    EXPECT_TRUE(HasSaved("cacheUserInfo.dat"));

    std::filesystem::remove(dataFolder.Path() / "cacheUserInfo.dat");
    // Killed, not quit, because quitting would save the record again and bring the removed file
    // back.
    App().Kill();
    // No scene is named here, so the game is still in its first scenes when it quits. The records
    // are loaded, yet nothing may be written.
    Launch();
    DataManager::InitAllData();
    App().Quit();
    EXPECT_FALSE(HasSaved("cacheUserInfo.dat"));
}

TEST_F(DataHub, AFileThatCannotBeWrittenDoesNotCostTheOthers) {
    Start();
    RefuseWrites({"cacheUserInfo.dat"});
    Drive("focus off");
    // One refused file gives one message, and the saving goes on to the next record.
    EXPECT_EQ(CountLogged("Cannot write"), 1);
    EXPECT_TRUE(HasSaved("cacheEpisodeProgress.dat"));
}

TEST_F(DataHub, AnUnreadableFileIsSetAsideForTheDefaultCopy) {
    // Three cases: JSON that breaks off, a file without bytes, and an object that is valid but has
    // no fields. The first two give way to the default copy; the third counts as the record
    // itself.
    PutSaved("cacheUserInfo.dat", R"({"myInfo":{"coin":12)");
    PutSaved("cacheLevelData.dat", "");
    PutSaved("cacheGameInfo.dat", "{}");
    Start();
    EXPECT_EQ(DataManager::MyInfo().current_game_level, 1);
    // The bytes are kept unchanged under the new name, so nothing the player had is destroyed.
    EXPECT_EQ(Saved("cacheUserInfo.dat.unreadable"), R"({"myInfo":{"coin":12)");
    EXPECT_FALSE(DataManager::LevelData().levelDataList.empty());
    EXPECT_TRUE(DataManager::GameInfo().optionList.empty()) << "an empty object is readable";
}

TEST_F(DataHub, ARecordCutShortIsReadFromItsLastGoodCopy) {
    StartOnline();
    DataManager::MyInfo().coin = 4321;
    DataManager::MyInfo().current_game_level = 4;
    DataManager::SaveAllDataToFile();
    DataManager::MyInfo().coin = 4400;
    // The second save leaves the state of the first, with 4321 coins, as the last good copy.
    // Quitting may save once more and move 4400 into that copy, which is why the check below
    // accepts 4321 or more.
    DataManager::SaveAllDataToFile();
    App().Quit();
    // The cut falls inside the JSON text, so the file no longer parses.
    std::filesystem::resize_file(dataFolder.Path() / "cacheUserInfo.dat", 100);

    StartOffline();
    // Level 4 proves that the good copy was read, because the default copy would give level 1.
    EXPECT_EQ(DataManager::MyInfo().current_game_level, 4);
    EXPECT_GE(DataManager::MyInfo().coin, 4321) << "at most the last change is lost";
    EXPECT_EQ(CountLogged("cacheUserInfo.dat is damaged, and its last good copy is read instead"), 1);
    EXPECT_TRUE(HasSaved("cacheUserInfo.dat.unreadable"));
}

// A changed digit or letter still parses: the level would go back to 0, or a misspelt key lose its field.
TEST_F(DataHub, ARecordWithAChangedByteIsReadFromItsLastGoodCopy) {
    for (const char* marker : {R"("current_game_level":)", R"("coi)"}) {
        SCOPED_TRACE(marker);
        StartOffline();
        DataManager::MyInfo().coin = 4321;
        DataManager::MyInfo().current_game_level = 4;
        DataManager::SaveAllDataToFile();
        DataManager::MyInfo().coin = 4400;
        DataManager::SaveAllDataToFile();
        App().Quit();
        const std::filesystem::path file = dataFolder.Path() / "cacheUserInfo.dat";
        std::string bytes = Saved("cacheUserInfo.dat");
        // The place is that of the first byte after the marker: the digit of the level, or the
        // last letter of the key.
        const size_t place = bytes.find(marker) + std::string_view(marker).size();
        // Flipping this bit turns '4' (0x34) into '0' (0x30) and 'n' (0x6e) into 'j' (0x6a). The
        // file stays valid JSON of the same length, so neither parsing nor the size can reveal the
        // damage.
        bytes.at(place) = static_cast<char>(bytes.at(place) ^ 4);
        // Only this file is touched, so the last good copy stays as the game left it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

        // The log is kept from one pass to the next, so the message is counted as a difference.
        const int loggedBefore =
            CountLogged("cacheUserInfo.dat is damaged, and its last good copy is read instead");
        StartOffline();
        EXPECT_EQ(DataManager::MyInfo().current_game_level, 4);
        EXPECT_GE(DataManager::MyInfo().coin, 4321) << "at most the last change is lost";
        EXPECT_EQ(CountLogged("cacheUserInfo.dat is damaged, and its last good copy is read instead") -
                      loggedBefore,
                  1);
        App().Quit();
    }
}

// A file of numbers far longer than any real one is not even read: it would freeze the start for seconds.
TEST_F(DataHub, AnOverlongFileIsSetAsideUnreadAndCostsNoOtherRecord) {
    StartOnline();
    DataManager::MyInfo().coin = 4321;
    DataManager::SaveAllDataToFile();
    App().Quit();
    // The text is a valid array, so its length is the one reason to refuse it. With a limit of 10
    // the loop would stop at 11 bytes, and the closing "1]" would make 13, hence the 2 added in
    // the expected message.
    std::string numbers = "[";
    while (numbers.size() <= MaxCacheFileBytes) numbers += "1,";
    PutSaved("cacheLevelData.dat", numbers + "1]");

    Start();
    EXPECT_EQ(
        CountLogged(fmt::format("cacheLevelData.dat is set aside: it has {} bytes", numbers.size() + 2)), 1);
    EXPECT_TRUE(HasSaved("cacheLevelData.dat.unreadable"));
    EXPECT_EQ(DataManager::LevelData().GetNowLevelData()->gid, 1) << "from the shipped copy";
    EXPECT_EQ(DataManager::MyInfo().coin, 4321);
}

TEST_F(DataHub, ALoginBringsTheGoodsAndKeepsWhatIsLocal) {
    Server().EditAccount([&](standin::Account& account) {
        account.level = 24;
        account.coins = 777;
        account.unlimitedLivesUntil = App().Clock().UnixSeconds() + 600;
    });
    Start();
    UserInfoContainer& user = DataManager::UserInfo();
    // These values are set before the login and differ from what a new account holds, so a login
    // that replaced the whole record would show.
    user.lifeData.life_count = 2;
    user.statisticInfo.boughtMove = 4;
    user.myInfo.AddUnlimitedItem(7, 900);
    user.myInfo.mySTMData = {.stmRemainTime = 500, .isStarted = true};
    DataManager::LocalOption().Option_BGM = false;
    EXPECT_FALSE(DataManager::IsAbleToOpenStarterPack());
    LogIn();

    EXPECT_EQ(user.myInfo.coin, 777);
    // The server sets the end of the unlimited time, and the clock runs on while the login is
    // awaited, so 2 seconds of difference are allowed. The count of lives below stays the local 2.
    EXPECT_NEAR(user.lifeData.GetUnlimitedTimeLeft(), 600, 2);
    EXPECT_EQ(user.lifeData.life_count, 2);
    EXPECT_EQ(user.statisticInfo.boughtMove, 4);
    EXPECT_NEAR(user.myInfo.Item(7).GetUnlimitedTimeLeft(), 900, 2);
    EXPECT_TRUE(user.myInfo.mySTMData.isStarted);
    EXPECT_FALSE(DataManager::LocalOption().Option_BGM);
    EXPECT_TRUE(user.ev_dailyADInfo->IsDailyRewardADAvailable());
    EXPECT_TRUE(DataManager::IsAbleToOpenStarterPack());
}

TEST_F(DataHub, ALoginDoesNotMakeTheNextBoxMissionLookLikeTheLast) {
    Server().SetOption(standin::Option::MaxLevel, 150);
    Server().EditAccount([](standin::Account& account) { account.level = 24; });
    Start();
    // Marks the mission as started, lets time pass, and fetches the login and the mission anew.
    // The result tells whether the mark survived: it must be cleared by a new round and kept
    // within the same one.
    const auto isIntroducedAfter = [&](std::chrono::hours away) {
        DataManager::MyInfo().mySTMData.isStarted = true;
        App().Clock().Advance(std::chrono::duration<double>(away).count());
        LogIn();
        Send::Net_STMInfo();
        Settle();
        return DataManager::MyInfo().mySTMData.isStarted;
    };
    using namespace std::chrono_literals;
    EXPECT_FALSE(isIntroducedAfter(0h));
    // The time left is the same as in the round before, so comparing it alone would take the new
    // round for the old one and keep the mark.
    EXPECT_FALSE(isIntroducedAfter(100h)) << "a new round, with as much time left as the last one had";
    EXPECT_TRUE(isIntroducedAfter(1h)) << "the same round";
}

TEST_F(DataHub, TheLevelWindowAsksForWhatItLacks) {
    // At level 10 with 5 to 50 stored, the levels below 10 are dropped, which leaves 41, and 50 to
    // 309 is requested. A new server version drops everything and asks for 10 to 310. The upper
    // end stops at the highest level, as in 60 to 100, and nothing is requested when the window is
    // full or already reaches that level from further down.
    const struct {
        int firstStored, lastStored, serverVersion, current, maxLevel;
        std::string request;
        int left;
    } cases[] = {
        {1, 0, 3, 1, 1000, "1-301", 0},        {5, 50, 3, 10, 1000, "50-309", 41},
        {10, 309, 3, 10, 1000, "", 300},       {10, 50, 3, 60, 100, "60-100", 0},
        {490, 500, 3, 500, 500, "200-500", 1}, {10, 50, 4, 10, 1000, "10-310", 0},
        {10, 50, 3, 10, 50, "", 41},
    };
    StartOnline();
    GameLevelDataContainer& window = DataManager::LevelData();
    // Every request fails, so the number left shows what the check itself keeps, without levels
    // from an answer.
    Network().Script({.match = "get_new_game_data", .times = Fault::Always, .status = 503, .body = "busy"});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.request);
        window.currentLevelDataVersion = 3;
        window.levelDataList.clear();
        // The first case ends at 0, before it begins, and so leaves the window empty.
        for (int gid = each.firstStored; gid <= each.lastStored; ++gid)
            window.levelDataList.push_back({.gid = gid});
        Network().ClearLog();
        bool completed = false;
        const bool asked = window.CheckAndUpdateLevelDataFrom(each.serverVersion, each.current, each.maxLevel,
                                                              Always([&] { completed = true; }));
        Settle();

        std::string request;
        for (const auto& exchange : Network().Log("get_new_game_data")) {
            const platform::Json body = *platform::Json::Parse(exchange.request.body);
            // Requests are joined without a separator, so a second one would spoil the expected
            // text, and no request leaves it empty.
            request += fmt::format("{}-{}", body["from_level"].AsInt(), body["to_level"].AsInt());
        }
        EXPECT_EQ(request, each.request);
        // The callback comes after a failed request too, but not when nothing was asked.
        EXPECT_EQ(completed, asked);
        EXPECT_EQ(std::ssize(window.levelDataList), each.left);
        // The version moves only with an answer. After the failed request for version 4 it is
        // still 3, so the next check sees the difference again.
        EXPECT_EQ(window.currentLevelDataVersion, 3);
    }

    Network().ClearFaults();
    Network().Script({.match = "get_new_game_data",
                      .status = 200,
                      .body = R"({"game_level_version":4,"data":[{"gid":50,"move":9},{"gid":51}]})"});
    // The last case left levels 10 to 50. The answer replaces 50 and adds 51, so 41 levels become
    // 42, and the version is taken from the answer.
    window.CheckAndUpdateLevelData(3, 10, 1000);
    Settle();
    EXPECT_EQ(window.levelDataList.size(), 42u);
    EXPECT_EQ(window.GetLevelData(50)->move, 9);
    EXPECT_EQ(window.currentLevelDataVersion, 4);

    window.UpdateLevelData({.gid = 50, .move = 30});
    EXPECT_EQ(window.GetLevelData(50)->move, 30);
}

TEST_F(DataHub, CompressedFilesCarryTheirLengthAndRefuseDamage) {
    Launch("Stage");
    const platform::Path file = dataFolder.Path() / "packed";
    for (const size_t size : {0, 65536, 150000}) {
        const std::string data(size, 'x');
        ZipUtil::CompressBytesToFile(data, file, 1);
        EXPECT_EQ(ZipUtil::DecompressBytesFromFile(file), data);
    }

    const std::string data(2500, 'y');
    const Ref<ZipUtil> zip = ZipUtil::Instance();
    const RoutineHandle packing = zip->StartRoutine(zip->CoCompressFile(data, file));
    Driver().WaitUntil([&] { return !packing.IsRunning(); }, "the packing");
    const std::string packed = Saved("packed");
    // The first four bytes are the unpacked length, lowest byte first: 2500 is 0x09c4, stored as
    // c4 09 00 00. The bzip2 stream follows with its own mark. The size 8 is given because the
    // literal contains zero bytes.
    EXPECT_EQ(packed.substr(0, 8), std::string("\xc4\x09\0\0BZh9", 8));
    std::string unpacked;
    zip->AsyncLoadFileData(packed, Always([&](const std::string& text) { unpacked = text; }));
    // Nothing is awaited in between, so the callback must have run before the call returned.
    EXPECT_EQ(unpacked, data);

    // The first is too short to hold the length, the second breaks off within the stream, and the
    // third has a whole stream behind a length that does not fit it. Each must give no result, not
    // a partial one.
    for (const std::string& damaged :
         {packed.substr(0, 2), packed.substr(0, 20), "\xff\xff\xff\xff" + packed.substr(4)}) {
        EXPECT_FALSE(ZipUtil::DecompressBytes(damaged));
    }

    // A few kilobytes of stream can fill gigabytes, so one longer than a cache file may be is not unpacked.
    ZipUtil::CompressBytesToFile(std::string(MaxCacheFileBytes + 1, '0'), file, 1);
    // The packed file is tiny, so the refusal below has to come from the unpacked length, which is
    // one byte over the limit.
    EXPECT_LT(Saved("packed").size(), 100u);
    EXPECT_FALSE(ZipUtil::DecompressBytesFromFile(file));
}

}  // namespace
}  // namespace solvanta::test
