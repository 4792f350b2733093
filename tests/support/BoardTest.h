// A fixture that plays small boards written in the level notation, through real taps:
//
//     Load("R R oc2 \n G B B", "goals: oc1 1");
//     Play({0, 1});
//     EXPECT_EQ(Rows(), "V V oc1 / G B B");
//
// Unless the settings say otherwise only violet blocks fall in, so that V marks what is new.
#pragma once

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/pieces/BlockBase.h"
#include "level/IngameStateManager.h"
#include "support/GameTest.h"

namespace solvanta::test {

class BoardTest : public GameTest {
protected:
    using GAME_STATE = IngameStateManager::GAME_STATE;

    // Past every unlock level and every tutorial.
    static constexpr int LevelNumber = 999;

    // Launches, with the cached records loaded and a few of each item.
    void SetUp() override;

    // Rows are separated by '/' or line breaks, and so are the settings, which replace the defaults: 20
    // moves, the goals R 99 and G 99, and violet refills. Returns when the board takes taps. May be called
    // again.
    void Load(const std::string& rows, const std::string& settings = "", uint64_t seed = 1);
    // The same, but returns as soon as the level has loaded.
    void Enter(const std::string& rows, const std::string& settings = "", uint64_t seed = 1);

    void Tap(Coordi cell);
    // Presses the item's button.
    void Arm(ITEM_TYPE item);

    // Waits until the level takes taps again or is decided, and returns the seconds that took.
    double AwaitInput();
    // Waits until everything has landed, and checks that the picture agrees with the grid.
    void Rest();

    // A tap or an item, and the rest after it. Returns the seconds for which input was held.
    double Play(Coordi cell);
    double Use(ITEM_TYPE item, Coordi cell);

    // Top row first: "R G / st [B]".
    std::string Rows() const;
    // How many of the goal in that slot have been counted.
    int Collected(int slot) const;
    // The count on the display; "done" for the check mark.
    std::string ShownGoal(int slot) const;

private:
    std::array<int, MAX_GOALS> targets{};
};

}  // namespace solvanta::test
