// How long the player waits for the first picture and for a scene, and what a frame of the lobby costs.

#include "bench/Benchmark.h"
#include "data/state/DefineValues.h"
#include "drive/lobby/Lobby.h"
#include "engine/render/Renderer.h"
#include "framework/scene/SceneController.h"
#include "standin/server/Server.h"

namespace solvanta::bench {
namespace {

// Up to the title's picture, with its textures decoded and drawn.
void MeasureFirstFrame(drive::Driver& driver) {
    const Stopwatch launch;
    driver.Expect("LoginScene/Picture");
    Renderer::Capture();
    Report("first_frame_ms", launch.Milliseconds(), "ms");
}

// The fullest room, so that there is the most to load and to draw.
void EnterFinishedRoom(drive::Driver& driver) {
    driver.App().Server().EditAccount([](standin::Account& account) {
        standin::EpisodeProgress& episode = account.Progress(DefineValues::FirstCareerEpisodeCode);
        std::ranges::fill(episode.slots, 1);
        episode.cleared = true;
    });
    drive::EnterLobby(driver, 60);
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

void MeasureLobbyFrames(drive::Driver& driver) {
    constexpr int Frames = 600;
    EnterFinishedRoom(driver);
    Renderer::BuildDrawList();
    std::vector<double> frames;
    for (int i = 0; i < Frames; ++i) {
        const Stopwatch frame;
        driver.Step();
        Renderer::BuildDrawList();
        frames.push_back(frame.Milliseconds());
    }
    Report("lobby_frame_p99_ms", Percentile(frames, 0.99), "ms");
}

const Benchmark figures[] = {
    {"first-frame", MeasureFirstFrame},
    {"scene-switch", MeasureSceneSwitch},
    {"lobby-frame", MeasureLobbyFrames},
};

}  // namespace
}  // namespace solvanta::bench
