/*
 * Implements the steps that the level tests are composed of. Arrive prepares the server and brings
 * the client to the lobby; Play, Win or Lose, and LeaveClearPopup then walk through one level.
 * Each step returns once the screen the next one needs is up, so they have to be called in that
 * order. Sent and ExpectServerAgrees look at the other side, the requests and the server's
 * account.
 */
#include "levelflow/LevelFlowTest.h"

#include <fmt/format.h>

#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneController.h"
#include "levels/LevelSource.h"

namespace solvanta::test {

void LevelFlowTest::Arrive(int level, int jewels) {
    // The tables are replaced before the client enters the lobby. The level version goes up with
    // them, to mark the level data as changed.
    Server().EditTables([](standin::Tables& tables) {
        const std::string source = fmt::format("moves: {}\ngoals: R 2\nrefill: V\nB B\nY Y\nG G\nR R", Moves);
        tables.tutorial = platform::Json::Array();  // Its steps are for the real boards.
        tables.levels = platform::Json::Array();
        for (int gid = 1; gid <= LastLevel; ++gid)
            tables.levels.Push(*platform::Json::Parse(CompileLevel(gid, source)));
        tables.SetOption(standin::Option::MaxLevel, LastLevel);
        tables.SetOption(standin::Option::GameLevelVersion,
                         tables.GetOption(standin::Option::GameLevelVersion) + 1);
    });
    Drive(fmt::format("account jewels {} \n lobby {}", jewels, level));
    DataManager::GameInfo().gameMoveFail.clear();
    DataManager::GameInfo().gameMoveSuccess.clear();
}

void LevelFlowTest::AwaitBoard() {
    // The slide is awaited first, so this fits only right after a start. In the middle of a level
    // the tests use await-board alone.
    Drive("expect LevelStartSlidePopUp \n await-board");
}

void LevelFlowTest::AwaitPopupsClosed() {
    Driver().WaitUntil([] { return !PopupManager::AreThereActivePopups(); }, "the popups to close");
}

void LevelFlowTest::Play() {
    OpenStartPopup();
    Drive("tap LevelStartPopup/Play");
    AwaitBoard();
}

void LevelFlowTest::Win() {
    // Ends the level without playing it, so no goal has to be met.
    Level().ClickTempClear();
    Drive("expect PopUpLevelSuccess");
}

void LevelFlowTest::Lose() {
    Level().ClickTempFail();
    Drive("expect LevelFailSlidePopup");
}

void LevelFlowTest::LeaveClearPopup() {
    const auto hasLeft = [] { return SceneController::ThisSceneName() == EnumSceneNames::_2_Lobby; };
    Drive("tap PopUpLevelSuccess/Continue");

    // A running box mission has a show of its own, and brings the button back.
    if (!Driver().TryWaitUntil(hasLeft, 1.5)) Drive("tap PopUpLevelSuccess/Continue");
    Drive("await-lobby");
}

void LevelFlowTest::WatchAd(const std::string& button) {
    // Closing the ad before Earned appears gives no reward.
    Drive(fmt::format("tap {} \n expect TestAd/Earned \n tap TestAd/Close", button));
}

// Can only lower the number; a count at or above the present one changes nothing.
void LevelFlowTest::SetLives(int count) {
    while (Lives() > count) LifeSystem::Instance()->UseLife();
}

std::vector<platform::Json> LevelFlowTest::Sent(std::string_view path) {
    std::vector<platform::Json> bodies;
    for (const auto& exchange : Network().Log(path)) {
        // Matching the end of the address keeps /game/end apart from /game/end_extra_coins.
        if (exchange.request.url.ends_with(path))
            bodies.push_back(*platform::Json::Parse(exchange.request.body));
    }
    return bodies;
}

void LevelFlowTest::ExpectServerAgrees() {
    // Lets requests that are still under way reach the server before its account is read.
    Wait(1);
    const standin::Account account = Server().GetAccount();
    EXPECT_EQ(Player().GetCurrentGameLevel(), account.level);
    EXPECT_EQ(Player().coin, account.coins);
    EXPECT_EQ(Player().cash, account.jewels);
    for (int iid = standin::Good::FirstItem; iid <= standin::Good::LastItem; ++iid) {
        EXPECT_EQ(Player().GetItemCount(iid), account.items[iid]) << "item " << iid;
    }
}

}  // namespace solvanta::test
