/*
 * Follows a player who runs out of lives: the bonus, the ad, the purchase for jewels and the slow
 * refill over time. SetLives creates the shortage, and the tests then check which popup opens and
 * what it costs.
 */
#include "levelflow/life/LifeOffer.h"

#include "framework/popup/PopupManager.h"
#include "levelflow/LevelFlowTest.h"

namespace solvanta::test {
namespace {

using LifeOffers = LevelFlowTest;

TEST_F(LifeOffers, TheBonusComesOnceAndThenLivesCostJewels) {
    Arrive(QuietLevel);
    Drive("expect-text TopBar/Lives Full");
    // Play takes the one life left and giving up does not return it, so the next start finds none.
    SetLives(1);
    Play();
    Drive(
        "tap Pause \n tap IngameOptionPopUp/Quit \n tap IngameQuitPopUp/GiveUp \n await-lobby \n expect "
        "AddLife");

    Drive("tap Button_GameStart \n tap BonusLifePopup/Claim \n tap LevelStartPopup/Close \n await-lobby");
    EXPECT_EQ(Lives(), 5);

    // The bonus is used up, so both ways in now lead to the purchase at 50 jewels: 100, 50, 0.
    // From the start button it goes on to the level popup.
    SetLives(0);
    Drive("tap TopBar/Lives \n tap BuyLifePopup/Buy \n expect-gone BuyLifePopup");
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Player().cash, 50);

    SetLives(0);
    Drive(
        "tap Button_GameStart \n tap BuyLifePopup/Buy \n expect-gone BuyLifePopup \n expect LevelStartPopup");
    EXPECT_EQ(Player().cash, 0);
    ExpectServerAgrees();
}

TEST_F(LifeOffers, AnAdRefillsWithoutUsingUpTheBonus) {
    Arrive(QuietLevel);
    SetLives(0);
    Drive("tap TopBar/Lives");
    WatchAd("BonusLifePopup/Watch");
    Drive("await-lobby");
    EXPECT_EQ(Lives(), 5);
    // The ad leaves the bonus unclaimed, which is why BonusLifePopup opens again below.
    EXPECT_FALSE(LifeOffer::IsBonusClaimed());

    SetLives(0);
    Drive(
        "network off \n tap TopBar/Lives \n tap BonusLifePopup/Watch \n tap PopUpConnectionLost/Ok \n wait "
        "1.5");
    EXPECT_FALSE(PopupManager::AreThereActivePopups());
    EXPECT_EQ(Lives(), 0);
}

TEST_F(LifeOffers, ALifeComesBackAfterHalfAnHourAlsoAcrossARestart) {
    Arrive(QuietLevel);
    SetLives(0);
    // Time away counts too: 1750 seconds closed and 50 in the lobby make the 1800 for one life.
    Drive("quit \n skip 1750 \n restart \n lobby \n expect-text LifeCount 0 \n wait 50");
    Drive("expect-text LifeCount 1 \n expect-gone AddLife");
    Drive("quit \n skip 1800 \n restart \n lobby \n expect-text LifeCount 2");

    // Unlimited lives take the place of the number, even with 2 in stock.
    LifeSystem::Instance()->AddUnlimitedLife(600);
    Drive("expect Lives/Unlimited \n expect-gone LifeCount");
}

}  // namespace
}  // namespace solvanta::test
