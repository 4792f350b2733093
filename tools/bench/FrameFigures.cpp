// What the busiest frames cost: the update and the draw list, without the graphics card's share.

#include <algorithm>

#include "bench/Benchmark.h"
#include "data/DataManager.h"
#include "drive/Screen.h"
#include "drive/WatchedFiles.h"
#include "drive/level/Bot.h"
#include "drive/level/Levels.h"
#include "engine/render/Renderer.h"

namespace solvanta::bench {
namespace {

constexpr char TwoUFOs[] = R"(
    moves: 30
    goals: R 999, Y 999, G 999, B 999
    refill: R, Y, G, B
    ? ? ? ? ?   ?   ? ? ?
    ? ? ? ? ?   ?   ? ? ?
    ? ? ? ? ?   ?   ? ? ?
    ? ? ? ? ?   ?   ? ? ?
    ? ? ? ? su1 su5 ? ? ?
    ? ? ? ? ?   ?   ? ? ?
    ? ? ? ? ?   ?   ? ? ?
    ? ? ? ? ?   ?   ? ? ?
    ? ? ? ? ?   ?   ? ? ?
)";

// Won by its one move.
constexpr char OneMove[] = R"(
    moves: 1
    goals: R 2
    refill: V
    B B
    R R
)";

struct Frames {
    std::vector<double> milliseconds;
    size_t drawCalls = 0;
    size_t diskCalls = 0;  // Changes to files made on the main thread.

    void Record(drive::Driver& driver, int count = 1) {
        for (; count > 0; --count) {
            const Stopwatch frame;
            driver.Step();
            drawCalls = std::max(drawCalls, Renderer::BuildDrawList().batches.size());
            milliseconds.push_back(frame.Milliseconds());
        }
    }
};

// The finished room with all its buttons, at rest and under the start popup.
Frames RecordLobby(drive::Driver& driver) {
    constexpr int FramesEach = 400;
    Frames frames;
    EnterFinishedRoom(driver);
    Renderer::BuildDrawList();
    frames.Record(driver, FramesEach);
    driver.Tap("Button_GameStart");
    frames.Record(driver, FramesEach);
    driver.Tap("LevelStartPopup/Close");
    driver.Wait(1);
    return frames;
}

// From the tap on two UFOs until the new board has landed, with every block flying to a goal.
Frames RecordUFOxUFO(drive::Driver& driver) {
    constexpr int Rounds = 5;
    Frames frames;
    for (int round = 0; round < Rounds; ++round) {
        drive::EnterLevel(driver, drive::LevelFromSource(TwoUFOs, 999), round);
        drive::AwaitPlay(driver);
        driver.WaitUntil(drive::IsBoardReady, "the board");
        Renderer::BuildDrawList();
        drive::TapCell(driver, {4, 4});
        while (!drive::IsBoardReady()) frames.Record(driver);
    }
    return frames;
}

// Offline, where the game credits a win at once, from the winning tap until the clear popup is up. The first
// win also loads what the others find ready, so it is not counted. The slowest frame is what the player
// feels; a frame that waits for the disk takes as long as the disk takes, so how often the main thread
// changes a file is counted beside it, as its likeliest cause.
Frames RecordLevelEnds(drive::Driver& driver) {
    constexpr int Rounds = 5;
    constexpr int MostFramesToThePopup = 1000;
    auto& files = dynamic_cast<drive::WatchedFiles&>(Service<platform::Files>());
    Frames frames;
    driver.App().SetNetwork(false);
    for (int round = 0; round <= Rounds; ++round) {
        if (round == 1) frames = {};
        const int number = DataManager::MyInfo().GetCurrentGameLevel();
        drive::EnterLevel(driver, drive::LevelFromSource(OneMove, number), round);
        drive::AwaitPlay(driver);
        driver.WaitUntil(drive::IsBoardReady, "the board");
        Renderer::BuildDrawList();
        files.Watch();
        drive::TapCell(driver, {0, 0});
        for (int frame = 0; !drive::Shows("PopUpLevelSuccess/Continue"); ++frame) {
            if (frame == MostFramesToThePopup) throw drive::DriveError("the level was not won");
            frames.Record(driver);
        }
        frames.diskCalls += files.OnWatchedThread().size();
    }
    driver.App().SetNetwork(true);
    return frames;
}

void MeasureFrames(drive::Driver& driver) {
    const Frames lobby = RecordLobby(driver);
    Frames level = RecordUFOxUFO(driver);
    const Frames ends = RecordLevelEnds(driver);
    level.milliseconds.insert(level.milliseconds.end(), ends.milliseconds.begin(), ends.milliseconds.end());
    level.drawCalls = std::max(level.drawCalls, ends.drawCalls);
    Report("level_frame_p99_ms", Percentile(level.milliseconds, 0.99), "ms");
    Report("level_end_frame_ms", *std::ranges::max_element(ends.milliseconds), "ms");
    Report("level_end_disk_calls", static_cast<double>(ends.diskCalls), "calls");
    Report("lobby_frame_p99_ms", Percentile(lobby.milliseconds, 0.99), "ms");
    Report("draw_calls_max", std::max(lobby.drawCalls, level.drawCalls), "calls");
}

const Benchmark frameFigures("frames", MeasureFrames);

}  // namespace
}  // namespace solvanta::bench
