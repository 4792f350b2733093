// What the board owes any obstacle, shown with one that has no rules of its own.

#include "board/GAME_STATIC_VARS.h"
#include "board/obstacles/ObstacleBlock.h"
#include "data/DataManager.h"
#include "support/BoardTest.h"

namespace solvanta::test {
namespace {

// It refuses every hit, and the two flags let a test decide what it tells the board.
class Dummy : public ObstacleBlock {
public:
    explicit Dummy(OBSTACLE_BLOCK_TYPE type) { obstacleType = type; }

    bool TryCollectObstacle(BLOCK_COLOR_TYPE) override { return false; }
    bool isLeftBottom() const override { return isBase; }
    bool IsAboutToBeCollected() const override { return isLeaving; }

    bool isBase = true;
    bool isLeaving = false;
};

class ObstacleRules : public BoardTest {
protected:
    // The position and the board's cell are set together, because the board does not move the
    // object here.
    static Ref<Dummy> Place(Coordi cell, OBSTACLE_BLOCK_TYPE type = OBSTACLE_BLOCK_TYPE::SALT) {
        const Ref<Dummy> dummy = Object::Create("Dummy", Board().Self())->Add<Dummy>(type);
        dummy->Self().position = CellPosition(cell);
        Board().SetIdleBlock(cell, dummy);
        return dummy;
    }
};

// The first tap clears three reds under the salt. The second hits a lone B beside it while it is
// still falling.
TEST_F(ObstacleRules, ARefusedTapLeavesAFallingNeighbourFalling) {
    Load("_ B / R Y / R G / R B");
    const Ref<Dummy> salt = Place({0, 3});
    Tap({0, 0});
    Tap({1, 0});
    Wait(1);
    EXPECT_EQ(salt->Self().position, CellPosition({0, 0}));
}

// The refused punch still uses up the item, so the second tap is an ordinary move and takes the
// count from 20 to 19.
TEST_F(ObstacleRules, ARefusedPunchIsPaidForOnce) {
    Load("_ R R");
    Place({0, 0});
    Arm(ITEM_TYPE::PUNCH_GUN);
    Tap({0, 0});
    Tap({1, 0});
    EXPECT_EQ(DataManager::MyInfo().GetItemCount(2), 4);
    EXPECT_EQ(State().GetMoveCount(), 19);
}

TEST_F(ObstacleRules, TheLevelIsNotLostWhileABringDownPieceIsBeingCollected) {
    Load("_ R R", "moves: 1");
    const Ref<Dummy> piece = Place({0, 0}, OBSTACLE_BLOCK_TYPE::BRING_DOWN);
    // While this is set, running out of moves must not end the level, even after three seconds.
    piece->isLeaving = true;
    Tap({1, 0});
    Wait(3);
    EXPECT_EQ(State().GetGameState(), GAME_STATE::PLAY);
    piece->isLeaving = false;
    Wait(0.9);
    EXPECT_EQ(State().GetGameState(), GAME_STATE::FAIL);
}

TEST_F(ObstacleRules, ATwoByTwoPieceFallsWholeAndIceAboveItStays) {
    Load("B B / [G] O / _ _ / _ _ / R R");
    // Only the part at offset (0, 0) is the base.
    for (Coordi part : PART_OFFSETS)
        Place(Coordi{0, 1} + part, OBSTACLE_BLOCK_TYPE::BRING_DOWN_2X2)->isBase = part == Coordi{};
    Tap({0, 0});
    // The iced G stays and holds up the B above it, so the cell below the ice remains empty while
    // the right column drops by one.
    EXPECT_EQ(Rows(), "B V / [G] B / _ O / + + / bd2 +");
}

}  // namespace
}  // namespace solvanta::test
