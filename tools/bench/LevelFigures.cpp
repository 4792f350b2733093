// The cost of a level's busiest frames, and how fast the bot plays.

#include "bench/Benchmark.h"
#include "drive/level/Bot.h"
#include "drive/level/Levels.h"
#include "engine/core/Time.h"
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

// From the tap until the new board has landed, with every block flying to a goal.
void MeasureUFOxUFO(drive::Driver& driver) {
    constexpr int Rounds = 5;
    std::vector<double> frames;
    size_t drawCalls = 0;
    for (int round = 0; round < Rounds; ++round) {
        drive::EnterLevel(driver, drive::LevelFromSource(TwoUFOs, 999), round);
        drive::AwaitPlay(driver);
        driver.WaitUntil(drive::IsBoardReady, "the board");
        Renderer::BuildDrawList();
        drive::TapCell(driver, {4, 4});
        while (!drive::IsBoardReady()) {
            const Stopwatch frame;
            driver.Step();
            drawCalls = std::max(drawCalls, Renderer::BuildDrawList().batches.size());
            frames.push_back(frame.Milliseconds());
        }
    }
    Report("level.ufo_x_ufo.frame_median", Percentile(frames, 0.5), "ms");
    Report("level.ufo_x_ufo.frame_p99", Percentile(frames, 0.99), "ms");
    Report("level.ufo_x_ufo.draw_calls", drawCalls, "calls");
}

void MeasureBot(drive::Driver& driver) {
    constexpr int Levels = 10;
    double gameSeconds = 0;
    double realSeconds = 0;
    for (int number = 1; number <= Levels; ++number) {
        drive::EnterLevel(driver, drive::ShippedLevel(number), number);
        const double start = Time::Now();
        const Stopwatch game;
        drive::Bot(driver).Play();
        realSeconds += game.Milliseconds() / 1000;
        gameSeconds += Time::Now() - start;
    }
    Report("level.bot.speed", gameSeconds / realSeconds, "x");
}

const Benchmark benchmarks[] = {{"ufo-x-ufo", MeasureUFOxUFO}, {"bot", MeasureBot}};

}  // namespace
}  // namespace solvanta::bench
