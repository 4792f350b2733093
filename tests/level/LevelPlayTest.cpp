/*
 * Plays short levels and checks what surrounds the blasts: winning, losing, continuing, the
 * payout, the move display, items and broken levels. Load builds a level from a board text and
 * settings, so data that the level should take in is set before it. Tap returns while blocks may
 * still be moving, and tests that look in between rely on the waits they name.
 */
#include "board/GAME_STATIC_VARS.h"
#include "data/DataManager.h"
#include "data/state/GameGlobalData.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "drive/Screen.h"
#include "drive/level/Bot.h"
#include "drive/level/Levels.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "level/FinaleController.h"
#include "level/IngameDataStorage.h"
#include "level/IngameTouchManager.h"
#include "level/hud/UIIngameTopController.h"
#include "services/analytics/HalvexAnalyticsManagerWrapper.h"
#include "support/BoardTest.h"
#include "support/LobbyTest.h"

namespace solvanta::test {
namespace {

class LevelPlay : public BoardTest {
protected:
    GAME_STATE AwaitEnd() {
        Driver().WaitUntil([] { return drive::LevelOutcome().has_value(); }, "the level's end");
        return State().GetGameState();
    }

    static bool Shows(std::string_view name) { return !drive::FindOnScreen(name).empty(); }
    static std::string TextOf(std::string_view name) { return FindObject(name)->Get<Text>()->GetText(); }
};

TEST_F(LevelPlay, TheLastMoveCanStillClearTheLevel) {
    Load("R R R G G", "moves: 1 / goals: R 2");
    Tap({0, 0});
    EXPECT_EQ(State().GetGameState(), GAME_STATE::CLEAR);
    EXPECT_EQ(ShownGoal(0), "2");  // The blocks are still in the air.
    Wait(0.8);
    EXPECT_EQ(ShownGoal(0), "done");
    // Three reds were taken for a goal of 2, so 2 less 3 is stored, while the screen just says
    // done.
    EXPECT_EQ(ZezuVirurGlobalDataStorage::Instance()->collectGoals.at("b1"), -1);
}

// The queued blocks make the board G B G B, which has no move; with the goal met it must stay as
// it is.
TEST_F(LevelPlay, AClearedBoardWithoutAMoveIsNotShuffled) {
    Load("R R G B", "goals: R 2 / queue 0: G V / queue 1: B V");
    Tap({0, 0});
    Wait(0.5);
    EXPECT_FALSE(Shows("ShuffleBanner"));
    Wait(1);
    EXPECT_EQ(Rows(), "G B G B");
}

TEST_F(LevelPlay, AContinueSetsTheMovesAndPlayGoesOn) {
    Load("R R G G", "moves: 1");
    Tap({0, 0});
    Tap({2, 0});
    EXPECT_EQ(AwaitEnd(), GAME_STATE::FAIL);
    EXPECT_FALSE(Board().isAnyDropState());
    // The second tap came with no moves left and took no greens.
    EXPECT_EQ(Collected(1), 0);

    State().Add3MoveCountWatchAD();
    Tap({2, 0});
    // The continue gives 3 moves and this tap takes one; the number given at the start stays 1.
    EXPECT_EQ(State().GetMoveCount(), 2);
    EXPECT_EQ(State().GetGivenMoveCount(), 1);
}

TEST_F(LevelPlay, AStuckBoardIsLostWithMovesLeft) {
    // A dot is a gap without a tile, so the two reds can never meet.
    Load("R . R . [G]");
    EXPECT_EQ(AwaitEnd(), GAME_STATE::FAIL);
    EXPECT_FALSE(Board().CanMove());
}

TEST_F(LevelPlay, AStuckBoardBeatsRunningOutOfMoves) {
    Load("srh . G . B", "moves: 1");
    Tap({0, 0});
    EXPECT_EQ(AwaitEnd(), GAME_STATE::FAIL);
    Drive("expect PopUpLevelRestart");
    EXPECT_FALSE(Shows("LevelFailSlidePopup"));  // No moves are offered for a board that cannot move.
}

TEST_F(LevelPlay, BoostersOfAContinueDoNotReopenAClearedLevel) {
    Load("R R R R R R R R R / R R R R R R R R R", "goals: R 2");
    ZezuVirurGlobalDataStorage::Instance()->AddBooster({BOOSTER_IID::TNT});
    State().RunBoosterFromBundleMove();
    // All 18 reds are one group, so a tap on any of them meets the goal; the booster started
    // before it must not set play going again.
    Tap(Board().GetFreeBlocks()[0]->GetCell());
    Wait(1.1);
    EXPECT_EQ(State().GetGameState(), GAME_STATE::CLEAR);
    EXPECT_TRUE(Touch().IsLock());
}

TEST_F(LevelPlay, TheFinalePaysForLeftoverMovesAndSpecials) {
    Load("srh . srv . st . su1 . R");
    const Ref<FinaleController> finale = FindOfType<FinaleController>();
    int heard = 0;
    // Added before the finale starts, so that the coins stored when it completes can be compared
    // with those that StartFinale returned.
    finale->AddEventListener(FinaleController::ON_COMPLETE_FINALE,
                             Always([&](const std::string&) { heard = Storage().totalCoin; }));
    const int coins = finale->StartFinale();
    // Two rockets, one TNT and one UFO are on the board.
    EXPECT_EQ(finale->GetRemainSpecialBlocks(), (std::array{2, 1, 1, 0}));
    EXPECT_GT(coins, DataManager::GameInfo().GetBasicClearCoin(0));
    EXPECT_EQ(heard, coins);
}

TEST_F(LevelPlay, StreaksBalanceTheMoves) {
    DataManager::GameInfo().gameMoveFail = std::vector<DynamicBalancingData>(15, {0, {1, 2, 4}});
    DataManager::GameInfo().gameMoveSuccess = std::vector<DynamicBalancingData>(15, {0, {30}});
    DataManager::StatisticInfo().current_level_fail_count = 3;
    GameGlobalData::Get().isAd3MoveStart = true;
    Load("R R");
    // The third failure picks the third value, 4, and 20 and 4 make 24. The 3 moves of the ad
    // appear in the display below, but are not part of the given count.
    EXPECT_EQ(State().GetGivenMoveCount(), 24);
    Wait(1);
    EXPECT_EQ(TextOf("MovesPanel/Moves"), "27");

    DataManager::StatisticInfo().current_level_success_count = 1;
    drive::EnterLevel(Driver(), Storage().loadedLevelData);
    // 20 moves less 30 would fall below zero; the level still starts with one.
    EXPECT_EQ(State().GetMoveCount(), 1);
}

TEST_F(LevelPlay, FewMovesTurnIntoAWarningThatCountsDownToo) {
    Load("V V", "moves: 6");
    EXPECT_EQ(TextOf("MovesPanel/Title"), "Level 999");
    EXPECT_FALSE(Shows("FewMoves"));
    // A tap on an empty tile spends a move, and at 5 the warning takes the place of the usual
    // count.
    Play({0, 0});
    EXPECT_FALSE(Shows("MovesPanel/Moves"));
    EXPECT_EQ(TextOf("FewMoves"), "5");

    FindOfType<UIIngameTopController>()->DeCreaseMoveCountPerform();
    Wait(0.85);
    EXPECT_EQ(TextOf("FewMoves"), "0");
}

TEST_F(LevelPlay, AFingerThatSlipsOffItsTileIsIgnoredButASlowSlideCounts) {
    Load("R R G G");
    const auto slide = [this](double seconds) {
        Input::Post({platform::InputEvent::Kind::Press, CellPosition({1, 0})});
        Wait(seconds);
        Input::Post({platform::InputEvent::Kind::Release, CellPosition({2, 0})});
        Driver().DeliverInput();
    };
    slide(0.05);
    EXPECT_EQ(Rows(), "R R G G");
    // The cell under the release decides: the finger went down on a red, and the greens go.
    slide(0.15);
    EXPECT_EQ(Rows(), "R R V V");
}

TEST_F(LevelPlay, AnArmedItemRaisesItsTargetsAndIsPutAwayByAnyOtherTap) {
    Load("R st [st]");
    const auto isRaised = [](int x) { return Board().GetBlock({x, 0})->Self().order > 0; };
    Arm(ITEM_TYPE::PUNCH_GUN);
    // The gun can be aimed at a plain or an iced block, but not at a bare special; the shuffle
    // below leaves out iced ones.
    EXPECT_TRUE(isRaised(0) && !isRaised(1) && isRaised(2));
    Tap({1, 0});
    EXPECT_EQ(State().GetSelectedItem(), ITEM_TYPE::NONE);
    EXPECT_FALSE(isRaised(0));

    Arm(ITEM_TYPE::SHUFFLE);
    EXPECT_TRUE(isRaised(0) && !isRaised(2));
    Drive("wait 0.3 \n tap-at 0 -400");
    EXPECT_EQ(State().GetSelectedItem(), ITEM_TYPE::NONE);
    EXPECT_EQ(Rows(), "R st [st]");
    EXPECT_EQ(DataManager::StatisticInfo().ingameItemUseCount, 0);
}

TEST_F(LevelPlay, TapsOnThePausePopupDoNotReachAnArmedItem) {
    const std::string row = "R R R R R R R R R / ";
    Load(row + row + row + row + row + row + row);
    Arm(ITEM_TYPE::PUNCH_GUN);
    Drive(R"(watch-back-key
             back
             tap IngameOptionPopUp/Music
             tap IngameOptionPopUp/Resume
             expect-gone IngameOptionPopUp)");
    EXPECT_EQ(DataManager::StatisticInfo().ingameItemUseCount, 0);

    Play({0, 0});
    // The gun is still armed and takes one block; a plain tap would have taken all 63.
    EXPECT_EQ(Collected(0), 1);
}

TEST_F(LevelPlay, ItemsCannotBeArmedWhileLockedOrDuringABlast) {
    Load("st R R R");
    Tap({0, 0});
    Wait(0.5);  // Between the two blasts nothing moves, but the board is busy.
    State().ClickBtnDartHor();
    Tap({3, 0});
    EXPECT_EQ(State().GetSelectedItem(), ITEM_TYPE::NONE);
    EXPECT_EQ(State().GetMoveCount(), 19);

    // At level 6 the shuffle is still locked, and its button shows the level that unlocks it.
    drive::EnterLevel(Driver(), drive::LevelFromSource("moves: 5 \n goals: R 9 \n R R", 6));
    Drive("await-board \n tap ItemBar/Shuffle");
    EXPECT_EQ(State().GetSelectedItem(), ITEM_TYPE::NONE);
    EXPECT_EQ(TextOf("ItemBar/Shuffle/Text_Level"),
              fmt::format("Lv {}", DataManager::GameInfo().GetItemInfoDesc(4)->unlock_level));
}

TEST_F(LevelPlay, ALevelStartsAGameSessionNamedByTheTime) {
    using namespace std::chrono;
    const auto start = sys_days(year(2026) / December / 18) + hours(14) + minutes(7) + seconds(9);
    App().Clock().Advance(duration<double>(start - App().Clock().UtcNow()).count());
    Load("R R");
    // Year, minute, day, hour of twelve, minute, and the second, which loading has moved on a little: as the
    // analytics have always had it.
    const std::string& id = Analytics::HalvexAnalyticsManagerWrapper::Instance()->GameSessionID;
    // 14:07 on the 18th in 2026 gives 26, 07, 18, 02 and 07; the seconds are left unchecked.
    EXPECT_EQ(id.substr(0, 10), "2607180207");
    EXPECT_EQ(id.size(), 12u);
}

TEST_F(LevelPlay, ABrokenLevelIsRefusedBeforeAnythingSpawns) {
    Enter("R R zz");
    Drive("expect ErrorPopup");
    EXPECT_EQ(CountLogged("Level 999: block_data 'zz'"), 1);
    // Even the two valid blocks before zz got no tile.
    EXPECT_FALSE(Board().IsTileExist({0, 0}));
}

using LevelFromTheLobby = LobbyTest;

// The coins are gone once the lobby is left and must be back after Ok, so a refused level returns
// the player to where they came from.
TEST_F(LevelFromTheLobby, ABrokenOneLeadsBackThere) {
    EnterLobby(9);
    drive::EnterLevel(Driver(), drive::LevelFromSource("moves: 5 \n goals: R 9 \n R zz", 9));
    Drive(R"(expect-gone TopBar/Coins
             tap ErrorPopup/Ok
             await-lobby
             expect TopBar/Coins)");
}

}  // namespace
}  // namespace solvanta::test
