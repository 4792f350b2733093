// Plays the running level through real taps.
#pragma once

#include <optional>
#include <random>

#include "board/BoardTypes.h"
#include "engine/core/Math.h"

namespace solvanta::drive {

class Driver;

enum class Outcome {
    Won,
    Lost,    // Out of moves, or no move exists.
    Locked,  // The level went on, but stopped taking taps: a fault of the game.
};

// Throws DriveError when the cell has no tile.
void TapCell(Driver& driver, Coordi cell);

// No blast, fall or creation effect keeps any tap from being a move.
bool IsBoardReady();

// Nothing while the level goes on.
std::optional<Outcome> LevelOutcome();

// Where the running tutorial step wants a tap: on its lit item, or on the first cell that it allows. Nothing
// while the step is not ready for one.
std::optional<Vec2> TutorialTap();

class Bot {
public:
    explicit Bot(Driver& driver, uint32_t seed = 1) : driver(driver), random(seed) {}

    // Returns the moment the level is decided, before any popup of its result.
    Outcome Play();

    // The same with taps at random, also during blasts, and now and then an item that the player owns. In
    // between it lets the board rest, and throws DriveError when the picture then differs from the grid.
    Outcome PlayRandomly();

    // The tutorial's tap or a good move. Nothing while the board takes neither.
    std::optional<Vec2> ChooseTap();

private:
    void TapAnywhere();
    void CheckPicture();

    Driver& driver;
    std::mt19937 random;
};

}  // namespace solvanta::drive
