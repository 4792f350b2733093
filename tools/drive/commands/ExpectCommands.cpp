// Waiting for what should happen.

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/scene/SceneController.h"

namespace solvanta::drive {
namespace {

// For usages of the form NAME [SECONDS], where the optional patience is the word at index 1.
double PatienceOf(const Arguments& arguments) {
    return arguments.Count() > 1 ? arguments.Number(1) : Driver::Patience;
}

// Gathers the visible texts of every object that fits the name, so a match in one of them is
// enough.
std::vector<std::string> TextsOf(std::string_view name) {
    std::vector<std::string> texts;
    for (const Ref<Object>& object : FindOnScreen(name)) {
        for (const Ref<Text>& text : object->GetAllInChildren<Text>()) {
            if (IsOnScreen(text->Self())) texts.push_back(text->GetText());
        }
    }
    return texts;
}

void Wait(Driver& driver, const Arguments& arguments) {
    driver.Wait(arguments.Number(0));
}

void Expect(Driver& driver, const Arguments& arguments) {
    driver.Expect(arguments.Word(0), PatienceOf(arguments));
}

void ExpectGone(Driver& driver, const Arguments& arguments) {
    const std::string& name = arguments.Word(0);
    // Holds at once if the object is not on screen to begin with, so it does not prove that it
    // ever was.
    driver.WaitUntil([&] { return FindOnScreen(name).empty(); }, name + " to go", PatienceOf(arguments));
}

void ExpectText(Driver& driver, const Arguments& arguments) {
    const std::string& name = arguments.Word(0);
    // Every word after the name belongs to the text, which leaves no room for SECONDS; hence the
    // fixed patience below. Blanks in a row survive only within double quotes.
    const std::string wanted = arguments.Rest(1);
    if (driver.TryWaitUntil([&] { return std::ranges::count(TextsOf(name), wanted) > 0; }, Driver::Patience))
        return;
    // Reads the texts anew, so the message tells what is shown when the patience has run out.
    throw DriveError(
        fmt::format("{} shows \"{}\" ({})", name, fmt::join(TextsOf(name), "\", \""), DescribeScreen()));
}

void ExpectScene(Driver& driver, const Arguments& arguments) {
    const std::string& name = arguments.Word(0);
    // Both parts must hold in the same frame, so the next command does not begin in the middle of
    // a switch.
    const auto hasArrived = [&] { return Scenes::ActiveName() == name && !SceneController::IsSwitching(); };
    driver.WaitUntil(hasArrived, "the scene " + name, PatienceOf(arguments));
}

void ExpectQuit(Driver& driver, const Arguments&) {
    constexpr int MostFrames = 600;
    // Gives up after 600 frames, 10 seconds at 60 a second. The command is registered with
    // Needs::Nothing because Run would otherwise throw GameHasQuit for a game that has already
    // ended, which is the very thing expected here.
    for (int frame = 0; driver.App().IsRunning(); ++frame) {
        if (frame == MostFrames) throw DriveError("the game goes on");
        driver.Step();
    }
}

const Command expectCommands[] = {
    {"wait SECONDS", "lets the game run", Wait},
    {"expect NAME [SECONDS]", "waits until the object is on screen; A/B is a B below an A", Expect},
    {"expect-gone NAME [SECONDS]", "waits until it is not", ExpectGone},
    {"expect-text NAME TEXT...", "waits until it, or something in it, shows exactly this text", ExpectText},
    {"expect-scene NAME [SECONDS]", "waits until the switch to this scene is over", ExpectScene},
    {"expect-quit", "waits until the game has ended itself", ExpectQuit, Command::Needs::Nothing},
};

}  // namespace
}  // namespace solvanta::drive
