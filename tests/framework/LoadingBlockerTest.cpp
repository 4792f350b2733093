/*
 * Checks that the loading blocker holds back input while it is up, and that a level start waits
 * for two events which may come in either order.
 */
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/input/Input.h"
#include "framework/ui/BackButtonHandler.h"
#include "framework/ui/UILoadingBlocker.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

using LoadingBlocker = StageTest;

TEST_F(LoadingBlocker, AnInvisibleOneStillBlocksTapsAndTheBackKey) {
    Drive("watch-back-key \n popup ErrorPopup \n wait 1");
    // Passing true hides the loading text, yet the blocker still lies above the popup for taps.
    UILoadingBlocker::Instance()->ShowLoadingBlocker(true);
    Drive("expect-gone LoadingText 0");
    EXPECT_EQ(Input::HitTest({})->Self().name, "Blocker");
    EXPECT_TRUE(BackButtonHandler::Instance()->bBlockButton);

    UILoadingBlocker::Instance()->CloseLoadingBlocker();
    Drive("back \n expect-gone ErrorPopup");
}

TEST_F(LoadingBlocker, TheLevelStartsOnceAfterBothTheIntroAndItsOwnCall) {
    const auto blocker = UILoadingBlocker::Instance();
    int starts = 0;
    const Action<> start = Always([&] { ++starts; });

    // Here the intro has ended before the call, so the action runs inside LetsLevelStart. In the
    // second round the call comes first, and the action is kept until the hard intro ends.
    blocker->ShowGameEnterEffect();
    Drive("expect Intro 0 \n wait 3 \n expect LoadingText 0");
    blocker->LetsLevelStart(start);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(blocker->IsShown());

    ZezuVirurGlobalDataStorage::Instance()->loadLevelData.isHardLevel = true;
    blocker->ShowGameEnterEffect();
    blocker->LetsLevelStart(start);
    Drive("expect HardIntro 0 \n wait 1");
    EXPECT_EQ(starts, 1);
    Drive("wait 2 \n expect-gone HardIntro 0 \n blocker on \n expect LoadingText 0");
    EXPECT_EQ(starts, 2);
}

}  // namespace
}  // namespace solvanta::test
