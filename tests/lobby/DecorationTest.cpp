// Decorating in the real lobby, by taps and drags, against the stand-in server.
#include "engine/Prelude.h"
#include "engine/render/PictureLimit.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "framework/popup/LinkPopup.h"
#include "framework/ui/UILoadingBlocker.h"
#include "levelflow/life/LifeSystem.h"
#include "lobby/cutscene/UICutscene.h"
#include "lobby/episode/UIEpisodeDataContainer.h"
#include "lobby/episode/UISpecialEpisodeDataContainer.h"
#include "lobby/slot/UISlotItemSelectWindow.h"
#include "lobby/tutorial/TutorialManager.h"
#include "platform/Launcher.h"
#include "support/LobbyTest.h"

namespace solvanta::test {
namespace {

using standin::Account;
using Fault = standin::MemoryHttp::Fault;

// The episode's number followed by its part: 1001 and 1. The one after it is 10012.
constexpr int FirstEpisode = 10011;
constexpr int SpecialEpisode = 20011;
// What the first slot costs, and so the least a player needs to build it.
constexpr int RugPrice = 100;

// Sets up accounts and reads the room from three sides: the screen, the game's own data and the
// server's record. Comparing them shows whether a change was only displayed, only kept locally or
// really saved.
class Decoration : public LobbyTest {
protected:
    Decoration() { framesPerSecond = 20; }

    // The account is set before the lobby is entered, because the room is built from what the
    // login brings.
    void EnterRoom(int builtSlots, int coins = 9000) {
        Drive(fmt::format("account coins {}\n account slots {}", coins, builtSlots));
        EnterLobby();
    }

    // As the episode window does it.
    void SwitchToSpecial() {
        // The kind of episode is set before loading starts. Built and the checks on the current
        // episode then read from the special episode's progress.
        DataManager::CurrentEnteredEpisodeType() = EPISODE_TYPE::SPECIAL;
        UILoadingBlocker::Instance()->ShowLoadingBlocker();
        FindOfType<UISpecialEpisodeDataContainer>()->LoadEpsodeData(
            2001, 1, FindOfType<UISlotItemSelectWindow>(), {}, true);
    }

    static int Coins() { return DataManager::MyInfo().coin; }
    static int Offers() { return static_cast<int>(drive::FindOnScreen("IconGroup/Offer").size()); }
    // The variant's number counted from 1, or -1 for a slot that is not built. An index beyond the
    // slots throws.
    static int Built(int index) {
        return DataManager::EnteredEpisodeProgress().CurrentEpisodeProgressInfo().selectedSlotItems.at(index);
    }
    // Looks in a copy of the account, so that asking for an episode's progress can't change the
    // server's record.
    standin::EpisodeProgress OnServer(int code) { return Account(Server().GetAccount()).Progress(code); }
    size_t Sent(std::string_view path) { return Network().Log(path).size(); }
};

TEST_F(Decoration, TheTutorialLeadsToTheFirstLevelAndTheRugSurvivesARestart) {
    Drive("login \n read-cutscene \n expect Step1 \n expect Offer");
    const int coins = Coins();
    // The tutorial offers a single slot, where the open room offers three.
    EXPECT_EQ(Offers(), 1);

    // Nothing but the next step works.
    Drive("tap-at 0 -155 \n tap-at 0 -410 \n tap-at 500 300 \n back \n drag Pin Spot \n expect Step3");
    // Cancel and back must do nothing here, so the chooser is still open when the third variant is
    // confirmed.
    Drive(
        "tap Chooser/Cancel \n back \n tap Variant3 \n tap Confirm \n expect Step4 \n read-cutscene \n "
        "expect Step5");
    Drive("back \n tap-at 580 -240 \n wait 1 \n expect-gone Pin 0 \n expect-gone OptionPopup 0");
    Drive("tap Button_GameStart \n tap LevelStartPopup/Play \n await-board");
    EXPECT_EQ(Sent("/logs/set_tutorial"), 2u);
    EXPECT_FALSE(TutorialManager::TutorialAvailibilityCheck(Enum_TutorialCode::FirstSlot));

    // A fresh login has to bring back both the chosen variant and the price paid, and the next
    // slot is now on offer.
    Drive("restart \n login \n await-lobby \n expect Slot2/Offer");
    EXPECT_EQ(Built(0), 3);
    EXPECT_EQ(Coins(), coins - RugPrice);
}

TEST_F(Decoration, WhatIsBuiltOfflineReachesTheServerLater) {
    Drive("network off \n login \n skip-cutscene");
    // The price is taken off beforehand, so the same sum can be compared after each restart.
    const int coins = Coins() - RugPrice;
    // Still offline at this restart, so the rug and the coins can only come from what the game
    // kept itself.
    Drive("build-slot 2 \n expect Step5 \n restart \n login \n await-lobby");
    EXPECT_EQ(std::pair(Built(0), Coins()), std::pair(2, coins));

    Drive("network on \n restart \n login \n await-lobby");
    EXPECT_EQ(std::pair(Built(0), Coins()), std::pair(2, coins));
    // Once online, the server has to hold the same variant and the same coins, with the price
    // taken once.
    EXPECT_EQ(std::pair(OnServer(FirstEpisode).slots[0], Server().GetAccount().coins), std::pair(2, coins));
}

TEST_F(Decoration, EverySlotLeadsToOneEpilogueTheRewardAndTheShare) {
    EnterRoom(0);
    Drive("build-slots 2 \n expect Cutscene/Balloon");
    // Counted when all slots are paid for and the epilogue has begun, so the later difference is
    // the reward alone.
    const int coins = Coins();
    // The back key must not dismiss the reward, as Claim is tapped after it.
    Drive("read-cutscene \n expect Banner \n expect EpisodeRewardPopup \n wait 1.5 \n back \n tap Claim");
    Drive(
        "tap ReviewPopup/Close \n expect-text PopUpEpisodeShare/Title The Sitting Room \n tap Share \n wait "
        "2");

    EXPECT_EQ(Sent("/episode/clear"), 1u);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Coins(), Server().GetAccount().coins);
    // A lower bound rather than an exact value, since the time has been running since the claim.
    EXPECT_GT(LifeSystem::Instance()->UnlimitedLifeTimeLeft(), 3500);
    EXPECT_EQ(DataManager::EpisodeProgress().lastEpisodeCode, 10012);
    EXPECT_FALSE(FindOfType<UICutscene>());

    const auto& shares = dynamic_cast<platform::RecordingLauncher&>(Service<platform::Launcher>()).shares;
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].file, dataFolder.Path() / "episode_completed.png");
    // The shared picture must fit within these bounds to decode; 16 << 20 is 16 MiB.
    constexpr PictureLimit Shared{
        .use = "shared picture", .width = 1920, .height = 1080, .maxBytes = 16 << 20};
    // A missing file becomes empty text, which fails to decode, so the check fails instead of
    // throwing.
    EXPECT_TRUE(Sprite::Decode(Service<platform::Files>().Read(shares[0].file).value_or(""), Shared));
}

// Where no program opens the shared picture, the game says so, and where the picture lies, and that stays
// while the episodes' window opens behind it.
TEST_F(Decoration, ASharedPictureThatNoProgramOpensIsShownWithItsPlace) {
    // Eleven slots are all the first episode has, so its epilogue starts on arrival.
    Drive("account slots 11 \n login");
    dynamic_cast<platform::RecordingLauncher&>(Service<platform::Launcher>()).refuses = true;
    // With the review already done, no ReviewPopup comes between the reward and the sharing.
    DataManager::StatisticInfo().clickedReviewButton = true;
    Drive(
        "skip-cutscene \n tap Claim \n expect PopUpEpisodeShare \n tap Share \n expect-gone "
        "PopUpEpisodeShare");
    // The wait gives the episodes' window time to open, so a popup that it covers or closes would
    // be noticed.
    Drive("wait 1 \n expect LinkPopup/Address");
    const auto text = [](const char* name) {
        return FindOfType<LinkPopup>()->Self().Find(name)->Get<Text>()->GetText();
    };
    EXPECT_EQ(text("Address"), (dataFolder.Path() / "episode_completed.png").string());
    EXPECT_EQ(text("Title"), "Can't Open Picture");
    Drive("tap LinkPopup/Ok \n expect-gone LinkPopup");
}

TEST_F(Decoration, AnEpilogueThatWasMissedPlaysOnArrivalAndGoesOnWithoutAScreenshot) {
    // A disk that refuses the screenshot and stores everything else as usual, so the saves the
    // ending needs still succeed.
    struct FullDisk : platform::Files {
        using Files::Files;
        // Background work is stopped here, while the override still exists; by the time the base
        // destructor runs, this part of the object is gone.
        ~FullDisk() override { StopBackground(); }
        void WriteWhole(const platform::Path& path, std::string_view bytes) override {
            if (path.filename() == "episode_completed.png") throw platform::FileError("the disk is full");
            Files::WriteWhole(path, bytes);
        }
    };
    // Must be set before the first Drive, which starts the game with these services.
    options.adjustServices = [this](platform::Services& services) {
        services.Add<platform::Files, FullDisk>(platform::Folders::Locate(dataFolder.Path()));
    };
    Drive("account slots 11 \n login");
    DataManager::StatisticInfo().clickedReviewButton = true;
    // Without a picture there is nothing to share, so the share popup is left out and the lobby
    // still comes back.
    Drive(
        "skip-cutscene \n tap Claim \n wait 2 \n expect-gone ReviewPopup 0 \n expect-gone PopUpEpisodeShare "
        "0 \n await-lobby");
    EXPECT_EQ(DataManager::EpisodeProgress().lastEpisodeCode, 10012);
}

TEST_F(Decoration, ABuiltSlotChangesForFreeAndOnlyWhenAnotherVariantIsConfirmed) {
    Server().EditAccount(
        [](Account& account) { std::fill_n(account.Progress(FirstEpisode).slots.begin(), 2, 2); });
    // With no coins at all, a change of variant can succeed only if it costs nothing.
    EnterRoom(0, 0);

    // Three ways out that change nothing: confirming the variant already there, cancelling after
    // trying another, and the back key. After each, the three offers return and nothing has been
    // saved.
    for (const char* leave : {"tap Confirm", "tap Variant3 \n tap Chooser/Cancel", "tap Variant1 \n back"}) {
        Drive("tap Slot1/Picture \n wait 1");
        EXPECT_EQ(Offers(), 0);
        EXPECT_EQ(FindObject("View")->position.y, 180) << "the rug is lifted clear of the tray";
        Drive(leave + std::string("\n wait 1"));
        EXPECT_EQ(std::tuple(Built(0), Offers(), Sent("/episode/save")), std::tuple(2, 3, 0u)) << leave;
    }

    Drive(
        "tap Slot1/Picture \n tap Variant3 \n tap Confirm \n wait 1 \n expect-gone Cutscene 0 \n expect "
        "Button_GameStart");
    // Variant 3 is in the game and on the server, the coins are still 0 and the offers are back.
    EXPECT_EQ(std::tuple(Built(0), OnServer(FirstEpisode).slots[0], Coins(), Offers()),
              std::tuple(3, 3, 0, 3));
    EXPECT_EQ(FindObject("View")->position.y, 0);
}

TEST_F(Decoration, ADropCountsNearTheSpotAndOnlyWithEnoughCoins) {
    // One coin short, at 99, so a drop that counts shows up as a request for coins and nothing
    // gets built.
    EnterRoom(0, RugPrice - 1);
    // The pin and the spot are looked up at each call, because they are made anew for each
    // placement. The distance is measured straight up from the spot.
    const auto dropAt = [&](float distance) {
        Driver().Drag(FindObject("Pin")->WorldPosition(),
                      FindObject("Spot")->WorldPosition() + Vec2(0, distance));
    };
    Drive("tap Slot1/Offer");
    // At 200 the drop misses and the pin stays, which is why the next drop can use it. At 199 it
    // counts, so the limit itself is outside.
    dropAt(200);
    Drive("wait 1 \n expect Pin 0");
    dropAt(199);
    Drive("expect PopupNeedCoin \n expect-gone Pin 0 \n tap PopupNeedCoin/Close");

    // A placement is left by the back key, by a tap beside it or by a tap on the spot, and the
    // offers return each time.
    for (const char* cancel : {"back", "tap-at -300 250", "tap Spot"}) {
        Drive(fmt::format("tap Slot1/Offer \n expect DragFinger \n {} \n expect-gone Pin 1 \n wait 0.5",
                          cancel));
        EXPECT_EQ(Offers(), 3) << cancel;
    }
    EXPECT_EQ(Sent("/episode/save"), 0u);
}

TEST_F(Decoration, ARefusedDemolitionIsOfferedAgainAndSucceedsTheSecondTime) {
    EnterRoom(1);
    // The second slot is a demolition that comes first, so it is offered alone.
    EXPECT_EQ(Offers(), 1);
    // Only the server's account is emptied. The game still believes it can pay, and so learns of
    // the refusal from the answer.
    Server().EditAccount([](Account& account) { account.coins = 0; });
    Drive("drop-slot \n skip-cutscene \n expect Slot2/Offer");
    EXPECT_EQ(Built(1), -1);

    // Both sides get 500, so they agree again. The demolition costs 200 and leaves 300.
    Server().EditAccount([](Account& account) { account.coins = DataManager::MyInfo().coin = 500; });
    Drive("build-slot");
    EXPECT_EQ(std::tuple(Built(1), OnServer(FirstEpisode).slots[1], Coins()), std::tuple(1, 1, 300));
}

TEST_F(Decoration, ACutsceneTakesATapALineAndRunsOneFollowUpAClose) {
    EnterRoom(1);
    const auto cutscene = FindObject("EpisodeStage")->GetInChildren<UICutscene>();
    // The last number picks the side, 1 for -700 and 2 for 700. The second line names a picture
    // that doesn't exist.
    const CutsceneDataContainer story{
        .cutsceneScripts = {{"one", "A", "nell_happy", 1}, {"two", "B", "nobody", 2}}};
    Localization::Import("Key,English\none,One\ntwo,Two\n");
    std::string order;
    const Action<> first = Always([&] { order += '1'; });
    const Action<> second = Always([&] { order += '2'; });

    cutscene->Play(story, first);
    // The first action is already waiting for the close, so asking for it again adds nothing; the
    // second one queues behind it. False means that nothing was run yet.
    EXPECT_FALSE(cutscene->AddNextOrPlay(first));
    EXPECT_FALSE(cutscene->AddNextOrPlay(second));
    Drive("tap-at 0 0 \n expect Balloon \n tap-at 0 0 \n wait 1 \n expect-text Message One");
    const Ref<Image> speaker = FindObject("Character")->Get<Image>();
    const Sprite nell = speaker->sprite;
    EXPECT_EQ(speaker->Self().position.x, -700);

    Drive("tap-at 0 0 \n expect-text Message Two");
    EXPECT_EQ(speaker->Self().position.x, 700);
    // A picture that isn't found leaves the one from the line before, though the speaker still
    // changes sides.
    EXPECT_EQ(speaker->sprite, nell);
    Drive("tap-at 0 0 \n tap-at 0 0 \n expect-gone Cutscene 1.1");
    // One close runs one action, so the second is still waiting.
    EXPECT_EQ(order, "1");

    // A story without lines also ends by a tap, and its close runs the second action.
    cutscene->Play({}, {});
    Drive("wait 1.5 \n tap-at 0 0 \n expect-gone Cutscene 1.1");
    // With no cutscene on show the action runs at once, which gives "1", then "2", then "1" again.
    EXPECT_TRUE(cutscene->AddNextOrPlay(first));
    EXPECT_EQ(order, "121");
}

TEST_F(Decoration, TheBlueprintClosesByItselfOrByTheBackKey) {
    EnterRoom(1);
    // Still there after 4.5 seconds, gone within one more.
    Drive("tap Blueprint \n wait 4.5 \n expect BluePrint 0 \n expect-gone BluePrint 1");
    Drive("tap Blueprint \n wait 0.5 \n back \n expect-gone BluePrint 1.2");
    // The time starts over at each opening: had the one closed by the back key left its timer
    // running, the blueprint would be gone before 3.5 seconds.
    Drive("tap Blueprint \n wait 3.5 \n expect BluePrint 0");
}

TEST_F(Decoration, TheSpecialEpisodeIsBuiltOnItsOwnRecord) {
    EnterRoom(1);
    SwitchToSpecial();
    Drive("read-cutscene \n build-slot \n build-slot \n wait 1");
    EXPECT_TRUE(OnServer(SpecialEpisode).prologuePlayed);
    ASSERT_EQ(Offers(), 3);

    // A slot that is not offered hides the offers until the next cancel, and a second tap leaves a placement
    // be.
    FindOfType<UISpecialEpisodeDataContainer>()->SlotSelected(-1);
    EXPECT_EQ(Offers(), 0);
    // The back key brings the offers back. The tap on the spot straight after the offer must leave
    // the pin, while half a second later the back key can end the placement.
    Drive("back \n tap Offer \n tap Spot \n expect Pin 0 \n wait 0.5 \n back");

    Drive(
        "build-slots 3 \n read-cutscene \n tap Claim \n tap ReviewPopup/Close \n tap PopUpEpisodeShare/Close "
        "\n wait 2");
    EXPECT_TRUE(OnServer(SpecialEpisode).cleared);
    // The special episode must not use the ordinary save and clear requests, nor move the player
    // on from the first episode.
    EXPECT_EQ(Sent("/episode/save") + Sent("/episode/clear"), 0u);
    EXPECT_EQ(DataManager::EpisodeProgress().lastEpisodeCode, FirstEpisode);
    EXPECT_EQ(Coins(), Server().GetAccount().coins);
}

TEST_F(Decoration, ASwitchWithoutABundleKeepsTheOldEpisode) {
    EnterRoom(1);
    // Each try for the bundle fails, so a repeated request can't rescue the switch.
    Network().Script({.match = "episodedata2001", .times = Fault::Always, .status = 404});
    SwitchToSpecial();
    // After the failure the next slot is built as if nothing had happened, and the checks find it
    // on the first episode's record.
    Drive("tap PopUpConnectionLost/Close \n build-slot");
    EXPECT_EQ(DataManager::CurrentEpisodeCode(), FirstEpisode);
    EXPECT_EQ(OnServer(FirstEpisode).slots[1], 1);
}

TEST_F(Decoration, QuittingDuringTheEndingStillOpensTheNextEpisode) {
    EnterRoom(10);
    // The last slot is built offline and the game ends during the epilogue, so the server first
    // hears of it after the restart.
    Drive("network off \n build-slot \n expect Cutscene/Balloon \n network on \n restart \n login");
    ClosePopupsUntilQuiet();
    // A second restart comes when the reward is on show but not claimed. The next episode must
    // open all the same, and the server must count the first as cleared.
    Drive("skip-cutscene \n expect Claim \n restart \n login \n await-lobby");
    EXPECT_EQ(DataManager::EpisodeProgress().lastEpisodeCode, 10012);
    EXPECT_TRUE(OnServer(FirstEpisode).cleared);
}

}  // namespace
}  // namespace solvanta::test
