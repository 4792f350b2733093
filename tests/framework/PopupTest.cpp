/*
 * Drives the popup stack and the back key through scripted taps, direct calls and simulated time.
 * A new popup pushes the current one aside and gives it back on closing, while a queued one waits
 * its turn. The tests follow this through what is on screen, the backdrop's alpha, the sounds and
 * log lines counted, and the order in which closed actions ran. The back-key tests use the same
 * fixture, since popups register their closing with the handler.
 */
#include "drive/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Atlas.h"
#include "engine/ui/Text.h"
#include "framework/log/CrashManager.h"
#include "framework/popup/ErrorPopup.h"
#include "framework/popup/PopupManager.h"
#include "framework/ui/BackButtonHandler.h"
#include "platform/Xml.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

constexpr char OpenSound[] = "kd_sfx_ui_common_popup_open";
constexpr char CloseSound[] = "kd_sfx_ui_common_popup_close";
constexpr char Refusal[] = "PopupManager: Can't close popup! Not latest popup.";
// Makes a popup wait until the active one has closed, where the default pushes that one aside.
const PopupOptions Queued{.showAfterActiveIsClosed = true};

class PopupStack : public StageTest {
protected:
    // The new name lets scripts address the popup, as in "tap A/Ok", and is what its closed action
    // appends to the record.
    Ref<DefaultPopup> Show(const std::string& name, const PopupOptions& how = {}) {
        const auto popup = PopupManager::ShowPopup<DefaultPopup>(Popups().PopUpConnectionLost, how);
        popup->Self().name = name;
        popup->SetPopupClosedAction(Always([this, name] { closed += name; }));
        return popup;
    }

    // The wait outlasts the slide, so the next step starts from a popup at rest.
    Ref<DefaultPopup> ShowAndSettle(const std::string& name) {
        const auto popup = Show(name);
        Wait(1.5);
        return popup;
    }

    // A Ref to a destroyed popup tests false, so a popup that is gone counts as unseen.
    static bool IsSeen(Ref<DefaultPopup> popup) { return popup && drive::IsOnScreen(popup->Self()); }

    // A disabled backdrop may keep its last alpha, so it is read as 0.
    static float Shade() {
        const auto backdrop = FindObject("PopupBackground")->Get<Graphic>();
        return backdrop->IsEnabled() ? backdrop->color.a : 0;
    }

    // Names in the order of closing: "BA" means that B closed before A.
    std::string closed;
};

TEST_F(PopupStack, ANewPopupWaitsForTheOldOneToSlideAsideAndThenGivesItBack) {
    const auto a = ShowAndSettle("A");
    const auto b = Show("B");
    // A is still sliding out at this point, and B must not appear over it.
    Wait(0.1);
    EXPECT_TRUE(IsSeen(a));
    EXPECT_FALSE(IsSeen(b));

    Drive("tap B/Ok \n tap A/Ok");
    // Both taps are done, but the last popup is still closing, so the backdrop and the active
    // state must hold until it has gone.
    EXPECT_FLOAT_EQ(Shade(), 0.8f);
    EXPECT_TRUE(PopupManager::AreThereActivePopups());
    Wait(1);
    EXPECT_EQ(closed, "BA");
    EXPECT_FALSE(a || b || PopupManager::AreThereActivePopups());
    EXPECT_EQ(Shade(), 0);
    // One sound for each popup shown; A coming back makes none.
    EXPECT_EQ(CountPlayed(OpenSound), 2);
}

TEST_F(PopupStack, AQueuedPopupIsActiveButUnseenUnheardAndOutOfReach) {
    const auto a = ShowAndSettle("A");
    const auto b = Show("B", Queued);
    Wait(1);
    EXPECT_TRUE(b->Self().IsActive());
    EXPECT_FALSE(IsSeen(b));
    EXPECT_TRUE(Input::HitTest({})->Self().IsWithin(a->Self()));
    EXPECT_EQ(CountPlayed(OpenSound), 1);

    Drive("tap A/Ok \n expect B");
    EXPECT_EQ(CountPlayed(OpenSound), 2);
}

TEST_F(PopupStack, OfTwoShownInOneFrameTheSecondPlaysInAtOnce) {
    const auto a = Show("A");
    const auto b = Show("B");
    // A has not come into view yet, so B has no slide to wait for and is on screen without a frame
    // in between.
    EXPECT_FALSE(IsSeen(a));
    EXPECT_TRUE(IsSeen(b));
    Drive("tap B/Ok \n tap A/Ok");
}

TEST_F(PopupStack, ADeferredPlayInIsDroppedWhenThePopupIsNoLongerCurrent) {
    ShowAndSettle("A");
    const auto b = Show("B");
    // C arrives while B still waits for A to slide aside. Were B's play-in kept, B would appear
    // together with C.
    Show("C");
    Wait(2);
    EXPECT_FALSE(IsSeen(b));
    Drive("tap C/Ok \n tap B/Ok \n tap A/Ok");
}

// A lobby hint would otherwise show through the backdrop, on top of the popup's own buttons.
TEST_F(PopupStack, AHintFadesOutUnderAPopupAndBackOnceTheLastHasClosed) {
    Drive("show lobby/decor/Caption");
    const Ref<Object> hint = FindObject("Caption");
    ShowAndSettle("A");
    ShowAndSettle("B");
    EXPECT_EQ(hint->alpha, 0);
    Drive("tap B/Ok");
    Wait(1);
    EXPECT_EQ(hint->alpha, 0) << "back before the last popup has gone";
    Drive("tap A/Ok");
    Wait(1);
    EXPECT_EQ(hint->alpha, 1);
}

TEST_F(PopupStack, OnlyThePopupOnScreenCloses) {
    const auto a = ShowAndSettle("A");
    const auto b = ShowAndSettle("B");
    // A is refused because B is above it, and the second close of B because B is already closing.
    // The close sound plays for refused calls too, hence three sounds but two refusals.
    a->Close();
    b->Close();
    b->Close();
    Wait(2);
    EXPECT_EQ(CountLogged(Refusal), 2);
    EXPECT_EQ(CountPlayed(CloseSound), 3);
    EXPECT_EQ(closed, "B");
    EXPECT_TRUE(IsSeen(a));
}

TEST_F(PopupStack, CloseWhenCurrentKeepsAPushedAsidePopupFromComingBack) {
    const auto a = ShowAndSettle("A");
    const auto b = ShowAndSettle("B");
    Show("C");
    // B lies under C, so the request is kept until C closes. The wait below ends at either popup:
    // if B came back, the record would read "C" and not "CB".
    b->CloseWhenCurrent();
    Drive("tap C/Ok");
    Driver().WaitUntil([&] { return IsSeen(a) || IsSeen(b); }, "a popup to come back");
    EXPECT_EQ(closed, "CB");

    a->CloseWhenCurrent();
    Wait(1);
    EXPECT_EQ(closed, "CBA");
    EXPECT_EQ(CountLogged(Refusal), 0);
}

TEST_F(PopupStack, APopupOpenedWhileAnotherClosesKeepsTheBackdrop) {
    // A is still closing when B opens, and the end of A's closing must not take away the backdrop
    // that B now needs.
    ShowAndSettle("A")->Close();
    ShowAndSettle("B");
    EXPECT_FLOAT_EQ(Shade(), 0.8f);
    EXPECT_TRUE(PopupManager::AreThereActivePopups());
}

TEST_F(PopupStack, AClosedActionThatThrowsDoesNotStrandTheStack) {
    const auto a = ShowAndSettle("A");
    const auto b = ShowAndSettle("B");
    b->SetPopupClosedAction([] { throw std::runtime_error("boom"); });
    b->Close();
    // 90 frames of 1/60 second make 1.5 seconds, enough for B to leave and A to return.
    for (int frame = 0; frame < 90; ++frame) App().Step(1.0 / 60);
    EXPECT_EQ(App().TakeFaults().size(), 1u);
    EXPECT_EQ(CountLogged("Error OnPopupClosed : boom"), 1);
    EXPECT_FALSE(b);
    EXPECT_TRUE(IsSeen(a));
}

TEST_F(PopupStack, ClearingDestroysPopupsWithoutTellingThem) {
    const auto a = ShowAndSettle("A");
    const auto b = Show("B");
    // Clearing the stack takes the pushed-aside A but spares the current B, whose delayed play-in
    // must still happen. ClearAll below takes the current and the queued popup as well.
    PopupManager::ClearStackWithoutAnimation();
    Wait(1);
    EXPECT_FALSE(a);
    EXPECT_TRUE(IsSeen(b));

    const auto c = Show("C", Queued);
    PopupManager::ClearAll();
    Wait(1);
    EXPECT_FALSE(b || c || PopupManager::AreThereActivePopups());
    EXPECT_EQ(Shade(), 0);
    EXPECT_EQ(closed, "");
}

TEST_F(PopupStack, AnErrorDropsTheWaitingPopupsAndComesNext) {
    const auto a = ShowAndSettle("A");
    const auto b = ShowAndSettle("B");
    // The error drops A from under B and queues its own popup behind B, so closing B leads to the
    // error and not back to A.
    CrashManager::ErrorPostPorcess("Something broke");
    Wait(1);
    EXPECT_FALSE(a);
    EXPECT_TRUE(IsSeen(b));
    EXPECT_EQ(CountPlayed(OpenSound), 2) << "the error popup waits";

    Drive("tap B/Ok \n expect ErrorPopup");
    const Ref<Object> message = FindObject("ErrorPopup/Message");
    EXPECT_EQ(message->Get<Text>()->GetText(), "Something broke");
    EXPECT_EQ(closed, "B");
}

using BackKey = PopupStack;

TEST_F(BackKey, ClosesTheNewestPopupUnlessBlockedOrJustPressed) {
    ShowAndSettle("A");
    ShowAndSettle("B");
    // The first press comes before the key is watched and the second while the blocker is up, so
    // neither closes a popup.
    Drive("back \n wait 1 \n watch-back-key \n blocker on \n back \n wait 1 \n blocker off");
    EXPECT_EQ(closed, "");

    // The second press follows too soon after the first and is ignored, which leaves A open.
    Drive("back \n back \n wait 1");
    EXPECT_EQ(closed, "B");
    Drive("back \n wait 1");
    EXPECT_EQ(closed, "BA");
}

TEST_F(BackKey, OpensTheOptionsWhenOnlyDeadActionsAreLeft) {
    // The options popup is swapped for one that the script can recognise. ClearAll leaves the
    // action of the destroyed A behind, and the handler must not take it for a popup to close.
    Popups().OptionPopup = Popups().ErrorPopup;
    ShowAndSettle("A");
    PopupManager::ClearAll();
    Drive("watch-back-key \n wait 0.1 \n back \n expect ErrorPopup 1");
}

TEST_F(BackKey, LeavesAFullScreenPopupAloneWhichStillCatchesEveryTap) {
    const Template cover("Cover", platform::ParseXml("<Object><FullScreenPopup/></Object>"), Atlas());
    // Without the dark backdrop, it is the popup itself that must catch the tap far from the
    // centre.
    const auto popup = PopupManager::ShowPopup<DefaultPopup>(cover, {.showDarkBackground = false});
    Drive("watch-back-key \n back \n wait 1");
    ASSERT_TRUE(IsSeen(popup));
    EXPECT_TRUE(Input::HitTest({900, 500})->Self().IsWithin(popup->Self()));

    popup->Close();
    Wait(0.1);
    EXPECT_FALSE(popup);
}

TEST_F(BackKey, APressWhileAPopupWaitsSpendsThatPopupsActionOnARefusal) {
    ShowAndSettle("A");
    Show("B", Queued);
    // The press reaches the newest action, that of the queued B, which is refused as B is not
    // current. That action is now used up, so the next press closes A, and B later has none.
    Drive("watch-back-key \n back \n wait 1");
    EXPECT_EQ(CountLogged(Refusal), 1);
    EXPECT_EQ(closed, "");

    Drive("back \n wait 1 \n expect B \n back \n wait 1");
    EXPECT_EQ(closed, "A") << "B came without a back-key action";
    Drive("tap B/Ok \n wait 1");
    EXPECT_EQ(closed, "AB");
}

struct Window : Tracked {
    void First() { calls += "1"; }
    void Second() { calls += "2"; }
    std::string calls;
};

TEST_F(BackKey, RegistersOnceAndRemovesByOwner) {
    Window window;
    const auto handler = BackButtonHandler::Instance();
    handler->RegisterEvent({&window, &Window::First});
    handler->RegisterEvent({&window, &Window::Second});
    // The repeated First is not added, which leaves First and Second. Removal matches the owner
    // and takes one entry, the newest: Second goes although First is named, so the record reads
    // "1".
    handler->RegisterEvent({&window, &Window::First});
    handler->RemoveEvent({&window, &Window::First});
    handler->ExecuteAll();
    EXPECT_EQ(window.calls, "1");
}

TEST_F(BackKey, ExecuteAllSkipsNothingWhenAnActionRemovesItself) {
    Window window;
    BackButtonHandler::Instance()->RegisterEvent({&window, &Window::First});
    ShowAndSettle("A");
    // Closing A removes its action from the list while the list is being run, and the window's
    // action must still get its turn.
    BackButtonHandler::Instance()->ExecuteAll();
    Wait(1);
    EXPECT_EQ(window.calls, "1");
    EXPECT_EQ(closed, "A");
}

}  // namespace
}  // namespace solvanta::test
