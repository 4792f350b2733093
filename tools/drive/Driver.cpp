/*
 * Reads a script line by line, hands each command to the table, and turns what the commands ask
 * for into input events, frames of fixed length and clock changes. Game time passes only in Step,
 * which the waits and the input methods go through, so a fault or an end of the game surfaces at
 * the frame where it happens. Input is posted first and then stepped until the queue is empty.
 */
#include "drive/Driver.h"

#include <fmt/format.h>
#include <istream>

#include "drive/Command.h"
#include "drive/Screen.h"
#include "engine/input/Input.h"

namespace solvanta::drive {

using Kind = platform::InputEvent::Kind;

namespace {

// Slower than this counts as at rest, in pixels a second, so that a button that bobs can be tapped.
constexpr float RestSpeed = 40;
constexpr int DragSteps = 20;

AppOptions Headless(AppOptions options) {
    options.headless = true;
    return options;
}

}  // namespace

Driver::Driver(AppOptions options, int framesPerSecond)
    : application(Headless(std::move(options))), frameSeconds(1.0 / framesPerSecond) {}

void Driver::RunScript(std::istream& script, std::string_view scriptName) {
    if (scriptName != "-") scriptFolder = std::filesystem::path(scriptName).parent_path();
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            const Arguments arguments(line);
            if (!arguments.Command().empty()) Command::Run(*this, arguments);
            // Catches faults from commands that ran no frame of their own.
            CheckFaults();
        } catch (const std::exception& error) {
            line.erase(0, line.find_first_not_of(' '));
            // Whatever was thrown, a GameHasQuit too, leaves here as a plain DriveError that names
            // script, line number and text.
            throw DriveError(fmt::format("{}:{}: {}: {}", scriptName, number, line, error.what()));
        }
    }
}

std::filesystem::path Driver::Resolve(const std::filesystem::path& path) const {
    if (path.is_absolute() || std::filesystem::exists(path)) return path;
    return scriptFolder / path;
}

void Driver::RequireGame() {
    // wasLaunched stays true after a quit, so a later command gets GameHasQuit instead of a silent
    // restart; only Launch starts the game again.
    if (!wasLaunched) Launch();
    if (!application.IsRunning()) throw GameHasQuit();
}

void Driver::Launch() {
    wasLaunched = true;
    application.Quit();
    application.Launch();
    CheckFaults();
}

void Driver::Quit() {
    application.Quit();
    CheckFaults();
    if (const std::optional<std::string>& unsaved = application.Unsaved()) throw DriveError(*unsaved);
}

void Driver::Step() {
    RequireGame();
    application.Step(frameSeconds);
    CheckFaults();
}

void Driver::Wait(double seconds) {
    // Starting half a frame in rounds to the nearest whole frame and absorbs rounding errors: at
    // 60 frames a second, 0.1 seconds make 6 steps.
    for (double waited = frameSeconds / 2; waited < seconds; waited += frameSeconds) Step();
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double patience) {
    if (TryWaitUntil(condition, patience)) return;
    throw DriveError(fmt::format("waited in vain for {} ({})", what, DescribeScreen()));
}

bool Driver::TryWaitUntil(const std::function<bool()>& condition, double patience) {
    // RequireGame comes first in each round, so the condition never looks at a game that has quit.
    // The condition comes before the patience, so even a patience of 0 tests it once.
    for (double waited = 0; RequireGame(), !condition(); waited += frameSeconds) {
        if (waited >= patience) return false;
        Step();
    }
    return true;
}

Ref<Object> Driver::Expect(std::string_view name, double patience) {
    WaitUntil([&] { return !FindOnScreen(name).empty(); }, fmt::format("{} to show", name), patience);
    // No frame runs between the wait and this second search, so there is a first object to return.
    return FindOnScreen(name).front();
}

void Driver::Tap(std::string_view name) {
    std::optional<Vec2> point;
    const auto isReady = [&] {
        // Each call moves the last point to before and looks anew, so it takes two sightings a
        // frame apart to be ready. At 60 frames a second, the point may move 40 / 60, about 0.67
        // pixels, between them.
        const std::optional<Vec2> before = std::exchange(point, FindTap(name));
        return before && point && glm::distance(*before, *point) <= RestSpeed * frameSeconds;
    };
    if (TryWaitUntil(isReady, Patience)) return TapAt(*point);

    // The wait has failed; point still holds the last sighting. Not on screen, still moving and
    // covered by something else each get their own message, in that order.
    const std::vector<Ref<Object>> shown = FindOnScreen(name);
    if (shown.empty()) throw DriveError(fmt::format("{} never showed ({})", name, DescribeScreen()));
    if (point) throw DriveError(fmt::format("{} never came to rest", name));
    const Ref<Graphic> hit = Input::HitTest(VisibleCentre(*shown.front()));
    throw DriveError(
        fmt::format("{} takes no tap; one there lands on {}", name, hit ? hit->Self().Path() : "nothing"));
}

void Driver::TapAt(Vec2 point) {
    RequireGame();
    Input::PostTap(point);
    DeliverInput();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    const auto send = [this](Kind kind, Vec2 point) {
        RequireGame();
        Input::Post({kind, point});
        DeliverInput();
    };
    send(Kind::Press, from);
    // Moves go to 1/20, 2/20 and so on up to 20/20 of the way, each delivered before the next, so
    // the last one lies on the destination before the release.
    for (int step = 1; step <= DragSteps; ++step)
        send(Kind::Move, Lerp(from, to, static_cast<float>(step) / DragSteps));
    send(Kind::Release, to);
}

void Driver::Back() {
    RequireGame();
    Input::Post({Kind::Back});
    DeliverInput();
}

void Driver::LookAway(double seconds) {
    RequireGame();
    Input::Post({Kind::FocusLost});
    DeliverInput();
    // The clock jumps with no frame in between, after the game has read the loss of focus and
    // before it hears of the return.
    application.Clock().Advance(seconds);
    RequireGame();
    Input::Post({Kind::FocusGained});
    DeliverInput();
}

// Input that ends the game counts as delivered: without the IsRunning test, Step would throw
// GameHasQuit if events were left in the queue.
void Driver::DeliverInput() {
    while (application.IsRunning() && Input::HasQueuedEvents()) Step();
}

void Driver::CheckFaults() {
    const std::vector<std::string> faults = application.TakeFaults();
    if (!faults.empty()) throw DriveError(fmt::format("the game reported: {}", fmt::join(faults, "; ")));
}

}  // namespace solvanta::drive
