/*
 * Checks the wave by its radius over time and by the vertices it moves, the second with a radius
 * set by hand.
 */
#include "board/effects/WaveExplosionPostProcessing.h"
#include "engine/render/Renderer.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

using WaveExplosion = StageTest;

TEST_F(WaveExplosion, GrowsFromAPressToItsEnd) {
    const auto wave = Object::Create("Camera")->Add<WaveExplosionPostProcessing>();
    Wait(1);
    // Time alone does not start the wave; the press does.
    EXPECT_EQ(wave->GetRadius(), 0);

    Driver().TapAt({300, 200});
    Wait(4);
    EXPECT_NEAR(wave->GetRadius(), 0.2, 0.02);
    EXPECT_EQ(wave->GetMaterial().center, Vec2(0.5f));
    Wait(5);
    EXPECT_NEAR(wave->GetRadius(), 0.6, 0.002);
}

TEST_F(WaveExplosion, MovesOnlyWhatLiesInItsRing) {
    const auto wave = Object::Create("Camera")->Add<WaveExplosionPostProcessing>();
    // A radius of 10 screen heights puts the ring far outside the picture, which gives the unbent
    // vertices to compare with.
    wave->SetRadius(10);
    wave->StartRoutine(wave->COPlay());
    const std::vector<platform::Vertex> flat = Renderer::BuildDrawList().vertices;
    wave->SetRadius(0.3f);
    const std::vector<platform::Vertex> bent = Renderer::BuildDrawList().vertices;

    ASSERT_EQ(flat.size(), bent.size());
    int moved = 0;
    for (size_t i = 0; i < flat.size(); ++i) {
        if (flat[i].position == bent[i].position) continue;
        ++moved;
        // Distance is measured in screen heights, so moved vertices must lie between about 0.2 and
        // 0.4.
        EXPECT_NEAR(glm::length(flat[i].position) / platform::LogicalHeight, 0.3, 0.1001);
    }
    EXPECT_GT(moved, 0);
}

}  // namespace
}  // namespace solvanta::test
