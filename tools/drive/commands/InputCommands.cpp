// What a player does.

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/input/Input.h"

namespace solvanta::drive {
namespace {

using Kind = platform::InputEvent::Kind;

// Reads two words, the one at index and the next, so drag-at takes its points from 0 and 2.
Vec2 Point(const Arguments& arguments, size_t index) {
    return {arguments.Number(index), arguments.Number(index + 1)};
}

void Tap(Driver& driver, const Arguments& arguments) {
    driver.Tap(arguments.Word(0));
}

void TapAt(Driver& driver, const Arguments& arguments) {
    driver.TapAt(Point(arguments, 0));
}

void Drag(Driver& driver, const Arguments& arguments) {
    const Ref<Object> destination = driver.Expect(arguments.Word(1));
    // The source is waited for last, so no frame runs between finding it and the drag. Both
    // centres are read after both waits, as either object may move meanwhile.
    const Ref<Object> source = driver.Expect(arguments.Word(0));
    driver.Drag(VisibleCentre(*source), VisibleCentre(*destination));
}

void DragAt(Driver& driver, const Arguments& arguments) {
    driver.Drag(Point(arguments, 0), Point(arguments, 2));
}

void Back(Driver& driver, const Arguments&) {
    driver.Back();
}

void Type(Driver& driver, const Arguments& arguments) {
    if (!Input::FocusedField()) throw DriveError("no input field has been tapped");
    // The words go as a single event, joined by single blanks; quotes keep longer gaps.
    Input::Post({.kind = Kind::Text, .text = arguments.Rest(0)});
    driver.DeliverInput();
}

// Unlike LookAway, this leaves the clock alone and the focus as set, so a script can run other
// commands while the focus is away.
void Focus(Driver& driver, const Arguments& arguments) {
    Input::Post({arguments.OnOrOff(0) ? Kind::FocusGained : Kind::FocusLost});
    driver.DeliverInput();
}

const Command inputCommands[] = {
    {"tap NAME", "taps the object once it is at rest and takes taps", Tap},
    {"tap-at X Y", "taps a point; 0 0 is the centre of 1920 x 1080, y is up", TapAt},
    {"drag NAME NAME", "drags from one object to another", Drag},
    {"drag-at X Y X Y", "drags from one point to another", DragAt},
    {"back", "presses the back key", Back},
    {"type TEXT...", "types into the input field that was tapped", Type},
    {"focus on|off", "gives the window the focus, or takes it away", Focus},
};

}  // namespace
}  // namespace solvanta::drive
