/*
 * Covers what happens between the start of a level and its result: the start slide, the pause
 * switches and the use or purchase of items. Scripts tap the controls as a player would, and the
 * outcome is then read from the stored options, the board state, the item counts and the requests
 * sent.
 */
#include <fmt/format.h>

#include "engine/audio/AudioController.h"
#include "framework/popup/PopupManager.h"
#include "levelflow/LevelFlowTest.h"
#include "levelflow/items/PopUpIngameItemShop.h"

namespace solvanta::test {
namespace {

using InLevel = LevelFlowTest;
using standin::Good;

TEST_F(InLevel, TheStartSlideLeavesByItself) {
    Arrive(QuietLevel);
    OpenStartPopup();
    // The slide must still be up after 2 seconds and be gone within 2 more, without a tap.
    Drive(
        "tap LevelStartPopup/Play \n expect LevelStartSlidePopUp \n wait 2 \n expect LevelStartSlidePopUp 0");
    Drive("expect-gone LevelStartSlidePopUp 2 \n expect ItemBar");
}

TEST_F(InLevel, ThePauseSwitchesAreStoredAndShownAgain) {
    Arrive(QuietLevel);
    Play();
    Drive("tap Pause \n tap Sounds/On \n tap Music/On \n tap Resume \n expect-gone IngameOptionPopUp");
    // Opening the pause popup again shows whether the switches were kept. Sounds stays off, while
    // Music is turned back on, so the two must end up different.
    Drive("tap Pause \n expect Sounds/Off \n tap Music/Off");

    EXPECT_FALSE(DataManager::LocalOption().Option_SFX);
    EXPECT_EQ(AudioController::GetCategoryVolume(AudioController::EffectCategory), 0);
    EXPECT_TRUE(DataManager::LocalOption().Option_BGM);
    EXPECT_EQ(AudioController::GetCategoryVolume(AudioController::MusicCategory), 1);
}

TEST_F(InLevel, AMissingItemIsBoughtArmedAndPutAway) {
    // Has to come before Arrive, whose trip to the lobby is where the client picks up the account.
    Server().EditAccount([](standin::Account& account) { account.items[Good::PunchGun] = 0; });
    Arrive(QuietLevel);
    Play();
    // With none in stock, the first tap opens the store instead of arming the item. The purchase
    // brings 3 for 60 of the 100 jewels, and only the next tap arms it.
    Drive(
        "tap ItemBar/PunchGun \n tap PopUpItemStore/Buy \n expect-gone PopUpItemStore \n expect-text "
        "ItemBar/PunchGun 3");
    EXPECT_EQ(Player().cash, 40);

    // The second tap lands off the board, which puts the item away unspent: the server must still
    // count 3.
    Drive(
        "tap ItemBar/PunchGun \n expect-text ArmedPunchGun 3 \n wait 0.5 \n tap-at -800 -480 \n expect-gone "
        "ArmedPunchGun 1");
    EXPECT_EQ(Level().GetSelectedItem(), ITEM_TYPE::NONE);
    ExpectServerAgrees();
}

// The bar, the record and the server each hear of the use; the move counter does not.
TEST_F(InLevel, ASpentItemLeavesTheBarAndReachesTheServer) {
    Arrive(QuietLevel);
    Play();
    const int owned = Player().GetItemCount(Good::PunchGun);
    // With no stock the tap would open the store, and the rest of the test would make no sense.
    ASSERT_GT(owned, 0);
    Drive(
        "tap ItemBar/PunchGun \n expect ArmedPunchGun \n wait 0.5 \n tap-cell 0 3 \n expect-gone "
        "ArmedPunchGun 1");
    Drive(fmt::format("expect-text ItemBar/PunchGun {}", owned - 1));

    EXPECT_EQ(Level().GetMoveCount(), Moves);
    EXPECT_EQ(Player().GetItemCount(Good::PunchGun), owned - 1);
    EXPECT_EQ(Sent("/item/use").size(), 1u);
    ExpectServerAgrees();
}

TEST_F(InLevel, TheThreeBundleShopOffersAnAdOnlyToThoseWhoLeaveEmptyHanded) {
    Arrive(50);
    const auto openShop = [] {
        PopupManager::ShowPopup<PopUpIngameItemShop>(Template("popups/PopUpIngameItemShop"))
            ->SetData(Good::Shuffle);
    };
    openShop();
    Drive("expect-text PopUpIngameItemShop/Title Shuffle \n tap Medium/Buy");
    // Also shows that no ad offer follows a purchase, since an open popup would keep this wait
    // from ending.
    AwaitPopupsClosed();
    EXPECT_EQ(Player().GetItemCount(Good::Shuffle), 8);

    openShop();
    Drive("tap PopUpIngameItemShop/Close");
    WatchAd("PopUpIngameItemRewardAD/Watch");
    // Its one-second wait also gives the ad's reward time to arrive before the count is read: 8 +
    // 1 = 9.
    ExpectServerAgrees();
    EXPECT_EQ(Player().GetItemCount(Good::Shuffle), 9);
}

}  // namespace
}  // namespace solvanta::test
