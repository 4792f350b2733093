// How long the player waits for the first picture and for a scene.

#include "bench/Benchmark.h"
#include "engine/render/Renderer.h"
#include "framework/scene/SceneController.h"

namespace solvanta::bench {
namespace {

// Up to the title's picture, with its textures decoded and drawn.
void MeasureFirstFrame(drive::Driver& driver) {
    const Stopwatch launch;
    driver.Expect("LoginScene/Picture");
    Renderer::Capture();
    Report("first_frame_ms", launch.Milliseconds(), "ms");
}

// The slowest of the switches between the lobby and a level, each up to its first drawn frame.
void MeasureSceneSwitch(drive::Driver& driver) {
    constexpr int RoundTrips = 3;
    EnterFinishedRoom(driver);
    Renderer::Capture();
    double slowest = 0;
    for (int trip = 0; trip < RoundTrips; ++trip) {
        for (const auto scene : {EnumSceneNames::Ingame_LandScape, EnumSceneNames::_2_Lobby}) {
            const Stopwatch work;
            SceneController::SwitchScene(scene);
            driver.WaitUntil([] { return !SceneController::IsSwitching(); }, "the switch");
            Renderer::Capture();
            slowest = std::max(slowest, work.Milliseconds());
            driver.Wait(1);
        }
    }
    Report("scene_switch_ms", slowest, "ms");
}

const Benchmark figures[] = {
    {"first-frame", MeasureFirstFrame},
    {"scene-switch", MeasureSceneSwitch},
};

}  // namespace
}  // namespace solvanta::bench
