// Random input, to shake out exceptions and dead ends.

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/core/Random.h"

namespace solvanta::drive {
namespace {

// Of a hundred moves; the rest aim at something that takes taps.
constexpr int BackKeyShare = 5;
constexpr int DragShare = 5;
constexpr int BlindTapShare = 40;
constexpr float LongestPause = 0.5f;

Vec2 AnyPoint(Random& random) {
    const Rect screen = Rect::Screen();
    return {random.Range(screen.min.x, screen.max.x), random.Range(screen.min.y, screen.max.y)};
}

void MakeMove(Driver& driver, Random& random) {
    const std::vector<Vec2> targets = AllTapPoints();
    const Vec2 target =
        targets.empty() ? AnyPoint(random) : targets[random.Range(0, static_cast<int>(targets.size()))];
    const int roll = random.Range(0, 100);
    if (roll < BackKeyShare) {
        driver.Back();
    } else if (roll < BackKeyShare + DragShare) {
        driver.Drag(target, AnyPoint(random));
    } else if (roll < BackKeyShare + DragShare + BlindTapShare) {
        driver.TapAt(AnyPoint(random));
    } else {
        driver.TapAt(target);
    }
}

void Monkey(Driver& driver, const Arguments& arguments) {
    // Blind moves go on while nothing takes taps, since tutorials and animations have to bear them too.
    constexpr int MovesBetweenChecks = 20;
    Random random(Random::Shared().Next());
    for (int move = 1; move <= arguments.Integer(0); ++move) {
        try {
            MakeMove(driver, random);
            driver.Wait(random.Range(0.f, LongestPause));
            if (move % MovesBetweenChecks == 0)
                driver.WaitUntil([] { return !AllTapPoints().empty(); }, "anything to respond");
        } catch (const GameHasQuit&) {
            // The monkey found the quit button.
        }
        if (!driver.App().IsRunning()) driver.Launch();
    }
}

const Command command("monkey TAPS", "random input; fails when nothing responds any more", Monkey);

}  // namespace
}  // namespace solvanta::drive
