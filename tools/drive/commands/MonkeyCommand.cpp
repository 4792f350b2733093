// Random input, to shake out exceptions and dead ends.

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "drive/level/BoardView.h"
#include "drive/level/Bot.h"
#include "engine/core/Random.h"
#include "framework/popup/PopupManager.h"

namespace solvanta::drive {
namespace {

// Of a hundred moves; the rest aim at something that takes taps.
constexpr int FocusShare = 1;
constexpr int BackKeyShare = 5;
constexpr int DragShare = 5;
constexpr int BlindTapShare = 40;
constexpr float LongestPause = 0.5f;

// In seconds: long enough, now and then, for lives to come back and events to end.
constexpr std::array Absences{1.0, 60.0, 3600.0, 4 * 86400.0};

Vec2 AnyPoint(Random& random) {
    const Rect screen = Rect::Screen();
    return {random.Range(screen.min.x, screen.max.x), random.Range(screen.min.y, screen.max.y)};
}

// The board is no button. Good moves are the likeliest targets there, so that some levels are won.
std::vector<Vec2> Targets(Driver& driver, Random& random) {
    constexpr size_t GoodMoveWeight = 30;
    std::vector<Vec2> targets = AllTapPoints();
    if (IsInLevel() && !PopupManager::AreThereActivePopups()) {
        if (const std::optional<Vec2> move = Bot(driver, random.Next()).ChooseTap())
            targets.insert(targets.end(), GoodMoveWeight, *move);
    }
    return targets;
}

void MakeMove(Driver& driver, Random& random) {
    const std::vector<Vec2> targets = Targets(driver, random);
    const Vec2 target =
        targets.empty() ? AnyPoint(random) : targets[random.Range(0, static_cast<int>(targets.size()))];
    const int roll = random.Range(0, 100);
    if (roll >= 100 - FocusShare) {
        driver.LookAway(Absences[random.Next() % Absences.size()]);
    } else if (roll < BackKeyShare) {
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
            const bool isHasty = random.Range(0, 3) == 0;
            if (!isHasty) driver.Wait(random.Range(0.f, LongestPause));
            if (move % MovesBetweenChecks == 0)
                driver.WaitUntil([&] { return !Targets(driver, random).empty(); }, "anything to respond");
        } catch (const GameHasQuit&) {
            // The monkey found the quit button.
        }
        if (!driver.App().IsRunning()) driver.Launch();
    }
}

const Command command("monkey TAPS", "random input; fails when nothing responds any more", Monkey);

}  // namespace
}  // namespace solvanta::drive
