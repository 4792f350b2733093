// Decorating the room.

#include "drive/Command.h"
#include "drive/lobby/Decorating.h"

namespace solvanta::drive {
namespace {

void BuildOneSlot(Driver& driver, const Arguments& arguments) {
    // Without the optional word, BuildSlot gets nullopt rather than a number standing for no
    // choice.
    BuildSlot(driver, arguments.Count() > 0 ? std::optional(arguments.Integer(0)) : std::nullopt);
}

// Asks again before each slot, since building one spends coins. A VARIANT given here applies to
// every slot built, and when none can be paid at the start the command succeeds without doing
// anything.
void BuildSlots(Driver& driver, const Arguments& arguments) {
    while (CanPayNextSlot()) BuildOneSlot(driver, arguments);
}

const Command decorCommands[] = {
    {"skip-cutscene", "waits for a cutscene, skips it, and waits until it has closed",
     [](Driver& driver, const Arguments&) { SkipCutscene(driver); }},
    {"read-cutscene", "the same, tapping through every line",
     [](Driver& driver, const Arguments&) { ReadCutscene(driver); }},
    {"drop-slot", "taps the next offered slot and drags its pin onto the spot",
     [](Driver& driver, const Arguments&) { DropNextSlot(driver); }},
    {"build-slot [VARIANT]", "also chooses variant 1, 2 or 3, confirms, and skips the cutscene",
     BuildOneSlot},
    {"build-slots [VARIANT]", "builds slots for as long as one is offered and the coins last", BuildSlots},
};

}  // namespace
}  // namespace solvanta::drive
