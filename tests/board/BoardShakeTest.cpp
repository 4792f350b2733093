#include "board/effects/BoardShaker.h"
#include "support/BoardTest.h"

namespace solvanta::test {
namespace {

class BoardShake : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Load("R G");
        shaker = FindOfType<BoardShaker>();
    }

    // Every layer moves as one.
    static Vec2 Offset() {
        const Vec2 frame = FindObject("Board/Frame")->position;
        for (const char* layer : {"Board/Tiles", "Board/Blocks", "Board/Incoming", "Board/Covers"})
            EXPECT_EQ(FindObject(layer)->position, frame) << layer;
        return frame;
    }

    // The largest offset seen over that time.
    Vec2 Reach(double seconds) {
        Vec2 reach{};
        for (double waited = 0; waited < seconds; waited += 1.0 / framesPerSecond) {
            Wait(1.0 / framesPerSecond);
            reach = glm::max(reach, glm::abs(Offset()));
        }
        return reach;
    }

    Ref<BoardShaker> shaker;
};

TEST_F(BoardShake, WaitsItsDelayAndStaysWithinItsReach) {
    shaker->Shake(ShakeType::ROCKET_HOR);  // After 0.08 s, for 0.2 s, up to 7 by 2 pixels.
    EXPECT_EQ(Reach(0.06), Vec2());
    const Vec2 reach = Reach(0.2);
    EXPECT_GT(reach.x, 0);
    EXPECT_LE(reach.x, 7);
    EXPECT_LE(reach.y, 2);
    Wait(0.1);
    EXPECT_EQ(Offset(), Vec2());
}

TEST_F(BoardShake, ANewShakeCutsTheRunningOneShort) {
    shaker->Shake(ShakeType::TNTxTNT_FIRST);  // Only after 1.25 s.
    Wait(0.2);
    shaker->Shake(ShakeType::ROCKET_HOR);
    Wait(0.5);
    EXPECT_EQ(Reach(1.2), Vec2());

    shaker->Shake(ShakeType::UFOxUFO);  // After 2.5 s, for 0.8 s.
    Wait(2.6);
    FindObject("Board/Shakes/Row")->Destroy();
    Wait(0.02);
    shaker->Shake(ShakeType::ROCKET_HOR);  // A kind without a setting only puts the board back.
    EXPECT_EQ(Offset(), Vec2());
    EXPECT_EQ(Reach(0.5), Vec2());
}

}  // namespace
}  // namespace solvanta::test
