/*
 * Drives the room decoration through the screen objects that a player touches, polling the scene
 * to learn when to go on. BuildSlot is the whole path: it waits for an offer, drops it on its spot
 * by a tap and a drag, answers the chooser where there is one, sits out the cutscene and checks
 * the purchase. NextOffer searches the scene afresh at each call, so its answer can change between
 * two steps.
 */
#include "drive/lobby/Decorating.h"

#include "data/DataManager.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "lobby/episode/DecorationItemSlot.h"
#include "lobby/slot/UIEpisodeSlotItem.h"

namespace solvanta::drive {
namespace {

// The next cutscene may open in the very frame in which this one closes, so the end is seen by the bars.
void WaitForCutsceneToClose(Driver& driver) {
    const Ref<Object> bar = FindObject("Cutscene/BottomBar");
    float lastHeight = bar->position.y;
    // Each poll compares the bar's height with that of the poll before, which exchange hands back
    // while storing the new one. A bar that rests or sinks keeps the wait going; the first rise
    // ends it.
    driver.WaitUntil(
        [&] { return !bar->IsActive() || bar->position.y > std::exchange(lastHeight, bar->position.y); },
        "the cutscene to close");
}

// The offer that the story means to come first.
Ref<UIEpisodeSlotItem> NextOffer() {
    // Pairs compare by their first part and then by the second, so (1, 5) comes before (2, 0). On
    // a tie the item found first stays.
    const auto order = [](const Ref<UIEpisodeSlotItem>& item) {
        return std::pair(item->MySlotInfo().priority_1, item->MySlotInfo().priority_2);
    };
    Ref<UIEpisodeSlotItem> next;
    for (const Ref<UIEpisodeSlotItem>& item : FindAllOfType<UIEpisodeSlotItem>()) {
        if (item->currentState() != EnumEpisodeSlotState::IconActivated) continue;
        if (!next || order(item) < order(next)) next = item;
    }
    return next;
}

}  // namespace

void SkipCutscene(Driver& driver) {
    driver.Expect("Cutscene/Balloon");
    driver.Tap("Cutscene/Skip");
    WaitForCutsceneToClose(driver);
}

void ReadCutscene(Driver& driver) {
    constexpr double ReadingSeconds = 0.5;  // Long enough for a line to appear.
    constexpr int MostTaps = 100;
    driver.Expect("Cutscene/Balloon");
    driver.Wait(ReadingSeconds);
    // A round is one tap and half a second, so a balloon that still shows after 100 taps, about 50
    // seconds, counts as stuck.
    for (int taps = 0; Shows("Cutscene/Balloon"); ++taps) {
        if (taps == MostTaps) throw DriveError("the cutscene does not move on (" + DescribeScreen() + ")");
        driver.TapAt({});
        driver.Wait(ReadingSeconds);
    }
    WaitForCutsceneToClose(driver);
}

bool CanPayNextSlot() {
    const Ref<UIEpisodeSlotItem> item = NextOffer();
    return item && item->MySlotInfo().price <= DataManager::MyInfo().coin;
}

void DropNextSlot(Driver& driver) {
    driver.WaitUntil([] { return static_cast<bool>(NextOffer()); }, "a slot to be offered");
    driver.Tap(NextOffer()->Self().name + "/Offer");
    DragPinToSpot(driver);
}

void DragPinToSpot(Driver& driver) {
    driver.Drag(driver.Expect("Pin")->WorldPosition(), driver.Expect("Spot")->WorldPosition());
}

void BuildSlot(Driver& driver, std::optional<int> variant) {
    driver.WaitUntil([] { return static_cast<bool>(NextOffer()); }, "a slot to be offered");
    // Held from before the drop, because NextOffer passes over slots whose icon is no longer
    // activated and could then name another one. The checks below must speak of the slot that was
    // dropped.
    const Ref<UIEpisodeSlotItem> item = NextOffer();
    DropNextSlot(driver);
    if (Shows("PopupNeedCoin")) throw DriveError("the coins do not pay for " + item->MySlotInfo().itemName);
    if (!item->MySlotInfo().IsDemolitionSlot()) {
        if (variant) driver.Tap(fmt::format("Chooser/Variant{}", *variant));
        driver.Tap("Chooser/Confirm");
    }
    SkipCutscene(driver);
    if (!item->IsPurchaced()) throw DriveError(item->MySlotInfo().itemName + " was not built");
}

}  // namespace solvanta::drive
