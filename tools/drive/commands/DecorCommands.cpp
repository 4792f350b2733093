// Decorating the room, by the same taps and drags as a player.

#include "data/DataManager.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "lobby/episode/DecorationItemSlot.h"
#include "lobby/slot/UIEpisodeSlotItem.h"

namespace solvanta::drive {
namespace {

// Long enough for a line to appear.
constexpr double ReadingSeconds = 0.5;

bool Shows(std::string_view name) {
    return !FindOnScreen(name).empty();
}

// The next cutscene may open in the very frame in which this one closes, so the end is seen by the bars.
void WaitForCutsceneToClose(Driver& driver) {
    const Ref<Object> bar = FindObject("Cutscene/BottomBar");
    float lastHeight = bar->position.y;
    driver.WaitUntil(
        [&] { return !bar->IsActive() || bar->position.y > std::exchange(lastHeight, bar->position.y); },
        "the cutscene to close");
}

void SkipCutscene(Driver& driver, const Arguments&) {
    driver.Expect("Cutscene/Balloon");
    driver.Tap("Cutscene/Skip");
    WaitForCutsceneToClose(driver);
}

void ReadCutscene(Driver& driver, const Arguments&) {
    driver.Expect("Cutscene/Balloon");
    driver.Wait(ReadingSeconds);
    for (int taps = 0; Shows("Cutscene/Balloon"); ++taps) {
        constexpr int MostTaps = 100;
        if (taps == MostTaps) throw DriveError("the cutscene does not move on (" + DescribeScreen() + ")");
        driver.TapAt({});
        driver.Wait(ReadingSeconds);
    }
    WaitForCutsceneToClose(driver);
}

// The offer that the story means to come first.
Ref<UIEpisodeSlotItem> NextOffer() {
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

Ref<UIEpisodeSlotItem> DropNextOffer(Driver& driver) {
    driver.WaitUntil([] { return static_cast<bool>(NextOffer()); }, "a slot to be offered");
    const Ref<UIEpisodeSlotItem> item = NextOffer();
    const std::string name = item->Self().name;
    driver.Tap(name + "/Offer");
    driver.Drag(driver.Expect(name + "/Pin")->WorldPosition(),
                driver.Expect(name + "/Spot")->WorldPosition());
    return item;
}

void BuildSlot(Driver& driver, const Arguments& arguments) {
    const Ref<UIEpisodeSlotItem> item = DropNextOffer(driver);
    if (Shows("PopupNeedCoin")) throw DriveError("the coins do not pay for " + item->MySlotInfo().itemName);
    if (!item->MySlotInfo().IsDemolitionSlot()) {
        if (arguments.Count() > 0) driver.Tap("Chooser/Variant" + arguments.Word(0));
        driver.Tap("Chooser/Confirm");
    }
    SkipCutscene(driver, arguments);
    if (!item->IsPurchaced()) throw DriveError(item->MySlotInfo().itemName + " was not built");
}

void BuildSlots(Driver& driver, const Arguments& arguments) {
    const auto canPay = [] {
        return NextOffer() && NextOffer()->MySlotInfo().price <= DataManager::MyInfo().coin;
    };
    while (canPay()) BuildSlot(driver, arguments);
}

const Command decorCommands[] = {
    {"skip-cutscene", "waits for a cutscene, skips it, and waits until it has closed", SkipCutscene},
    {"read-cutscene", "the same, tapping through every line", ReadCutscene},
    {"drop-slot", "taps the next offered slot and drags its pin onto the spot",
     [](Driver& driver, const Arguments&) { DropNextOffer(driver); }},
    {"build-slot [VARIANT]", "also chooses variant 1, 2 or 3, confirms, and skips the cutscene", BuildSlot},
    {"build-slots [VARIANT]", "builds slots for as long as one is offered and the coins last", BuildSlots},
};

}  // namespace
}  // namespace solvanta::drive
