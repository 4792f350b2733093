/*
 * Plays the real game through scripted taps and records what the player holds. Each deed runs its
 * script, waits until the lobby has been quiet for a while, and then adds a snapshot to the
 * history. Entry 0 comes from the first start, so an index in the history is also a number of
 * deeds, and saves and purchases are remembered as such indexes. Start has to come before any deed
 * or save, because it launches the game and makes that first entry.
 */
#include "sweeps/Player.h"

#include <gtest/gtest.h>

#include <fmt/ranges.h>
#include <sstream>

#include "data/DataManager.h"
#include "data/network/NetworkClient.h"
#include "drive/Screen.h"
#include "drive/level/Levels.h"
#include "drive/lobby/Lobby.h"
#include "engine/core/Time.h"
#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneController.h"
#include "framework/ui/UILoadingBlocker.h"
#include "platform/Preferences.h"
#include "platform/RecordJson.h"
#include "platform/desktop/SdlServices.h"
#include "standin/server/Server.h"

namespace solvanta::test {
namespace {

using standin::Good;

constexpr int FramesPerSecond = 10;

// Won by its only move, so that every win pays the same.
LevelData OneMoveLevel(int number) {
    return drive::LevelFromSource("moves: 1\ngoals: R 2\nrefill: V\nB B\nR R", number);
}

// A negative variant marks a slot that is not built, while 0 is a built one: {2, -1, 0} counts as
// 2.
int CountBuilt(const std::vector<int>& slots) {
    return static_cast<int>(std::ranges::count_if(slots, [](int variant) { return variant >= 0; }));
}

// Nothing is drawn, and decoding the room for its hit tests would take most of the time.
class NoLargeImages final : public platform::Images {
public:
    std::string EncodePng(const platform::Bitmap& bitmap) override { return real->EncodePng(bitmap); }
    std::string EncodeJpeg(const platform::Bitmap& bitmap) override { return real->EncodeJpeg(bitmap); }

protected:
    platform::DecodedPicture DecodeChecked(std::string_view bytes, platform::PictureSize declared) override {
        constexpr size_t LargestBytes = 200'000;
        // The limit is on the encoded bytes: 200,000 are still decoded, while 200,001 give a
        // single pixel, whatever size was declared.
        return bytes.size() > LargestBytes ? platform::DecodedPicture{.bitmap = platform::Bitmap(1, 1)}
                                           : real->Decode(bytes, declared);
    }

private:
    std::shared_ptr<Images> real = platform::MakeImages();
};

// The app gets the very disk that the Player holds, so a mishap planned through Disk() strikes the
// game's own files.
AppOptions OptionsFor(const std::shared_ptr<FaultyDisk>& disk) {
    return {.dataDir = disk->Persistent(),
            .makeFiles = [disk](const platform::Folders&) { return disk; },
            .adjustServices =
                [](platform::Services& services) { services.Add<platform::Images, NoLargeImages>(); }};
}

}  // namespace

// The values follow the order of the struct's fields, as in OnServer, since the two results are
// compared as wholes.
Holdings Holdings::InGame() {
    const UserInfo& player = DataManager::MyInfo();
    Holdings holdings{
        player.GetCurrentGameLevel(),
        CountBuilt(DataManager::EpisodeProgress().CurrentEpisodeProgressInfo().selectedSlotItems),
        player.coin, player.cash, player.pay_count};
    for (int iid = Good::FirstItem; iid <= Good::LastItem; ++iid)
        holdings.items.push_back(player.GetItemCount(iid));
    return holdings;
}

Holdings Holdings::OnServer(standin::Server& server) {
    standin::Account account = server.GetAccount();
    // Entries before FirstItem are skipped, so that both item lists begin with the same item.
    return {account.level,    CountBuilt(account.Progress(account.currentCareer).slots),
            account.coins,    account.jewels,
            account.payCount, {account.items.begin() + Good::FirstItem, account.items.end()}};
}

void ExpectDeedsKept(Player& player, const std::vector<Holdings>& history, size_t kept) {
    const Holdings& secured = history[kept];
    player.App().SetNetwork(false);
    player.Start();
    const Holdings offline = Holdings::InGame();
    // Coins and items are not compared here; the online half below compares whole holdings.
    EXPECT_TRUE(offline.level >= secured.level && offline.slots >= secured.slots &&
                offline.jewels >= secured.jewels && offline.payments >= secured.payments)
        << "Offline the game has " << offline << ", but it had " << history.back();
    player.App().Quit();

    player.App().SetNetwork(true);
    player.Start();
    // Deeds done offline may still be on their way, so the account is read only after the last
    // request.
    player.AwaitDelivery();
    const Holdings holdings = Holdings::OnServer(player.App().Server());
    EXPECT_EQ(Holdings::InGame(), holdings);
    // The first match counts. With kept at 2, holdings found at index 1 are real but too old, and
    // fail the last check.
    const auto found = std::ranges::find(history, holdings);
    ASSERT_NE(found, history.end()) << "The player never had " << holdings;
    EXPECT_GE(static_cast<size_t>(found - history.begin()), kept) << "The player is back at " << holdings;
}

std::ostream& operator<<(std::ostream& out, const Holdings& holdings) {
    return out << fmt::format("level {}, {} slots, {} coins, {} jewels, {} payments, items {}",
                              holdings.level, holdings.slots, holdings.coins, holdings.jewels,
                              holdings.payments, holdings.items);
}

// The disk is made first because the driver's options need it. Seeds are spaced by 100 for each
// hour: a player one hour late starts with 101, one two hours late with 201, so their starts draw
// different seeds.
Player::Player(const platform::Path& dataFolder, int hoursLater)
    : disk(std::make_shared<FaultyDisk>(platform::Folders::Locate(dataFolder))),
      driver(OptionsFor(disk), FramesPerSecond),
      seed(hoursLater * 100) {
    App().Clock().Advance(hoursLater * 3600);
    // A disk that is full from the start leaves the program without its server, and the levels as shipped.
    if (App().HasServer())
        App().Server().EditTables([](standin::Tables& tables) {
            constexpr int LevelCount = 5;
            tables.levels = platform::Json::Array();
            for (int gid = 1; gid <= LevelCount; ++gid)
                tables.levels.Push(platform::ToJson(OneMoveLevel(gid)));
            tables.SetOption(standin::Option::MaxLevel, LevelCount);
        });

    // The frame runs to its end, but nothing that it does is seen outside.
    disk->onKill = [this] {
        App().SetNetwork(false);
        if (App().IsRunning()) Engine::Current().RequestQuit();
    };
}

void Player::Start() {
    App().Options().seed = ++seed;  // Or a device id that was lost would be drawn again.
    driver.Launch();
    if (!App().HasServer()) Do("tap ErrorPopup/Ok");  // The title says that play is offline.
    drive::LogIn(driver);
    AwaitLobby();
    // Later starts add no entry, or the indexes would no longer count deeds.
    if (history.empty()) Note();
}

void Player::BuildSlot() {
    Do("build-slot");
    EndDeed();
}

void Player::WinLevel() {
    // The current level is replaced in the game itself, so the win takes one move even where the
    // server's tables could not be edited.
    DataManager::LevelData().UpdateLevelData(OneMoveLevel(DataManager::MyInfo().GetCurrentGameLevel()));
    DataManager::GameInfo().tutorialIngameList.clear();
    DataManager::GameInfo().gameMoveFail.clear();
    DataManager::GameInfo().gameMoveSuccess.clear();
    Do("tap Button_GameStart \n tap LevelStartPopup/Play \n autoplay \n tap PopUpLevelSuccess/Continue");
    EndDeed();
}

void Player::BuyPackage() {
    // The size before the deed is the index its snapshot will get: after the start and one win it
    // is 2. Set ahead of the taps, it stands even if the script breaks off after the payment.
    purchaseDeed = history.size();
    Do("tap TopBar/Jewels \n tap zq_package_jewel_300/Buy \n tap TestStore/Buy");
    driver.WaitUntil([] { return !UILoadingBlocker::Instance()->IsShown(); }, "the end of the purchase");
    EndDeed();
}

void Player::SwitchAway() {
    // Only the loss of focus is watched for refused saves, not the return.
    Save("focus off");
    Do("focus on");
}

void Player::Quit() {
    // The hook runs while the game is still up, so it can read what goes with the run.
    if (beforeQuit) beforeQuit();
    Save("quit");
}

void Player::AwaitDelivery() {
    driver.WaitUntil([] { return NetworkClient::Instance()->Core().IsIdle(); }, "the last request to arrive");
}

void Player::Do(const std::string& lines) {
    std::istringstream script(lines);
    driver.RunScript(script, "line");
}

// During the tutorial, the offered slot is the only thing that takes a tap.
void Player::AwaitLobby() {
    constexpr double QuietSeconds = 0.6;
    // Any pass that is not quiet restarts this clock. If a popup is closed at 1.4 seconds, the
    // wait ends at 2.0 at the earliest.
    double busyAt = Time::Now();
    const auto isQuiet = [&] {
        if (SceneController::ThisSceneName() == EnumSceneNames::_2_Lobby && !SceneController::IsSwitching()) {
            if (const auto popup = PopupManager::GetActivePopup()) {
                // The condition acts as well as looks: each pass removes at most one obstacle,
                // then counts as busy.
                popup->Close();
            } else if (const std::optional<Vec2> skip = drive::FindTap("Cutscene/Skip")) {
                driver.TapAt(*skip);
            } else if (drive::FindTap("Button_GameStart") || drive::FindTap("Offer")) {
                return Time::Now() - busyAt >= QuietSeconds;
            }
        }
        busyAt = Time::Now();
        return false;
    };
    driver.WaitUntil(isQuiet, "a lobby that takes taps");
}

void Player::EndDeed() {
    AwaitLobby();
    Note();
}

void Player::Note() {
    // Added before the callback, which therefore finds this deed already in the history.
    history.push_back(Holdings::InGame());
    if (onDeed) onDeed(history.back());
}

void Player::Save(const std::string& lines) {
    const int refusedBefore = disk->SavesRefused();
    Do(lines);
    // Three entries are the start and two deeds, hence the minus one. A refused save, or a script
    // that throws, leaves the earlier value standing.
    if (disk->SavesRefused() == refusedBefore) deedsSaved = history.size() - 1;
}

}  // namespace solvanta::test
