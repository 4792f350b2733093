#include "data/DataManager.h"
#include "lobby/dev/LobbySceneAutoTest.h"
#include "platform/Url.h"
#include "standin/server/MemoryHttp.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

using AutoTestScene = StageTest;

TEST_F(AutoTestScene, TakesItsLevelFromTheToolServer) {
    // A function rather than a value, so that each check reads the level data afresh.
    const auto moves = [] { return DataManager::LevelData().GetLevelData(1)->move; };
    Drive("scene LobbyAutoTest \n wait 3");
    const auto exchange = Network().Log("/tressmoorlife/api.php").at(0);
    // The whole form is compared, so an extra field fails as much as a wrong one.
    EXPECT_EQ(
        platform::DecodeForm(exchange.request.body),
        (platform::FormFields{
            {"commands",
             R"({"cmd":"get_data","id":0,"params":{"op":"select","from":"spec_game","where":{"gid":1}}})"}}));
    EXPECT_TRUE(exchange.response.value().Succeeded());

    // Only the first of these answers is a level.
    for (const char* body :
         {R"([{"result": {"gid": 1, "move": 77}}])", "[]", R"([{"result": {}}])", "<html>"}) {
        // The good answer must come first: it sets 77, and the empty list, the empty result and
        // the page that isn't JSON must then leave 77 standing.
        Network().Script({.match = "/tressmoorlife/", .status = 200, .body = body});
        FindOfType<LobbySceneAutoTest>()->LoadGameData(1);
        Wait(0.2);
        EXPECT_EQ(moves(), 77) << body;
    }
}

TEST_F(AutoTestScene, OpensTheEpisodesTheOfferAndTheWayIntoTheLevel) {
    Drive(
        "scene LobbyAutoTest \n tap Controls/Episodes \n wait 1 \n back \n tap Controls/Start \n"
        "expect LevelStartPopup \n wait 1 \n back \n expect-gone LevelStartPopup");

    // Without lives, Start puts the life offer first, and backing out of it still leads to the
    // level's popup.
    DataManager::UserInfo().lifeData.life_count = 0;
    Drive(
        "tap Controls/Start \n expect BonusLifePopup \n wait 1 \n back \n expect LevelStartPopup \n"
        "wait 1 \n back \n expect-gone LevelStartPopup");

    // One life is enough to play again. The scene is entered anew because the starter pack is
    // expected on arrival, not on a tap.
    DataManager::UserInfo().lifeData.life_count = 1;
    DataManager::StatisticInfo().boughtMove = 1;
    Drive(
        "scene LobbyAutoTest \n expect PopUpStaterPack \n wait 1 \n back \n"
        "tap Controls/Start \n tap LevelStartPopup/Play \n await-board");
}

// The real lobby is entered with the level popup still open, and must come up without an error.
TEST_F(AutoTestScene, LoadsWhatTheRealLobbyNeeds) {
    Drive(
        "scene LobbyAutoTest \n tap Controls/Start \n expect LevelStartPopup \n scene _2_Lobby \n expect "
        "Slot1");
    EXPECT_FALSE(FindObject("ErrorPopup"));
}

}  // namespace
}  // namespace solvanta::test
