// Playing a level.

#include <cctype>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/level/BoardView.h"
#include "drive/level/Bot.h"
#include "drive/level/Levels.h"
#include "level/IngameStateManager.h"
#include "platform/Console.h"

namespace solvanta::drive {
namespace {

// Fails at once, for commands that make sense only within a level; await-board and autoplay wait
// for one instead.
void RequireLevel() {
    if (!IsInLevel()) throw DriveError("no level is being played");
}

void Level(Driver& driver, const Arguments& arguments) {
    const std::string& word = arguments.Word(0);
    // Digits alone mean a shipped level, so 12 is level 12, while 12.level is a file, looked up by
    // Resolve here first and then beside the script.
    const bool isNumber = std::ranges::all_of(word, [](unsigned char c) { return std::isdigit(c); });
    EnterLevel(driver, isNumber ? ShippedLevel(arguments.Integer(0)) : LevelFromFile(driver.Resolve(word)));
}

void AwaitBoard(Driver& driver, const Arguments&) {
    driver.WaitUntil(IsInLevel, "a level");
    AwaitPlay(driver);
    // A level that is already decided ends the wait too, as its board may never take taps again.
    driver.WaitUntil([] { return IsBoardReady() || LevelOutcome(); }, "the board to take taps");
}

void TapOneCell(Driver& driver, const Arguments& arguments) {
    RequireLevel();
    // Waits for play to begin but not for the board to be ready, so a script that needs a resting
    // board puts await-board before this.
    AwaitPlay(driver);
    TapCell(driver, {arguments.Integer(0), arguments.Integer(1)});
}

void Autoplay(Driver& driver, const Arguments&) {
    driver.WaitUntil(IsInLevel, "a level");
    // Only Locked fails the script. Any other outcome passes, so a script that depends on how the
    // level ended has to check that itself.
    if (Bot(driver).Play() == Outcome::Locked)
        throw DriveError("the board stopped taking taps: " + DescribeBoard().Dump());
}

// Only once the board takes taps: a level decided while it is still being set up, in a tutorial or while
// boosters are placed, would be tested once more when play begins, and end twice.
void DecideLevel(Driver& driver, const Arguments& arguments) {
    RequireLevel();
    const auto level = IngameStateManager::Instance();
    // Tested anew each frame; the state PLAY alone is not enough, the board must be ready in that
    // same frame.
    const auto isInPlay = [level] {
        return level->GetGameState() == IngameStateManager::GAME_STATE::PLAY && IsBoardReady();
    };
    driver.WaitUntil(isInPlay, "the board to take taps");
    arguments.Word(0) == "won" ? level->ClickTempClear() : level->ClickTempFail();
}

void PrintBoard(Driver&, const Arguments&) {
    RequireLevel();
    Console::Print("{}\n", DescribeBoard().Dump());
}

const Command levelCommands[] = {
    {"level NUMBER|FILE", "enters that level; a file is a .level source or one record in JSON", Level},
    {"await-board", "waits until the level has begun and its board is at rest", AwaitBoard},
    {"tap-cell X Y", "taps a cell at once, counted from 0 at the bottom left", TapOneCell},
    {"autoplay", "has the bot play the level to its end", Autoplay},
    {"decide won|lost", "ends the level at once", DecideLevel},
    {"print board", "prints the level's state, moves, goals and rows as JSON", PrintBoard},
};

}  // namespace
}  // namespace solvanta::drive
