// What playing level after level costs: how fast the bot gets on, and how much memory stays behind.

#include <fstream>

#include "bench/Benchmark.h"
#include "drive/journey/WayHome.h"
#include "drive/level/Bot.h"
#include "drive/level/Levels.h"
#include "drive/lobby/Lobby.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "levelflow/life/LifeSystem.h"
#include "standin/server/MemoryHttp.h"

namespace solvanta::bench {
namespace {

void MeasureBot(drive::Driver& driver) {
    constexpr int LastLevel = 150;
    constexpr int Stride = 7;
    double gameSeconds = 0;
    double realSeconds = 0;
    for (int number = 1; number <= LastLevel; number += Stride) {
        drive::EnterLevel(driver, drive::ShippedLevel(number), number);
        const double start = Time::Now();
        const Stopwatch game;
        drive::Bot(driver).Play();
        realSeconds += game.Milliseconds() / 1000;
        gameSeconds += Time::Now() - start;
    }
    Report("bot_speedup", gameSeconds / realSeconds, "x");
}

// One of the kernel's memory figures for this process.
double Megabytes(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == figure) status >> kilobytes;
    }
    return kilobytes / 1024;
}

// From the lobby to the lobby, won or lost.
void PlayOneLevel(drive::Driver& driver, int seed) {
    driver.App().Clock().Advance(LifeSystem::Instance()->LifeRemainSec());
    driver.WaitUntil([] { return LifeSystem::Instance()->IsAbleToStartGame(); }, "a life");
    drive::GoHome(driver);
    driver.Tap("Button_GameStart");
    driver.Tap("LevelStartPopup/Play");
    if (!drive::GoHomeOrToBoard(driver)) throw drive::DriveError("the level did not start");
    Renderer::BuildDrawList();
    drive::Bot(driver, seed).Play();
    drive::GoHome(driver);
    Renderer::BuildDrawList();

    // The record of requests is the tool's, not the game's.
    driver.App().Network().ClearLog();
}

// Growth is measured from the game's resident size: by the fiftieth level every kind of thing that a level
// and its return to the lobby do has happened, lives have run out and come back among them, and what they
// keep is kept. What grows after that would grow for good. The game has 150 levels to play.
void MeasureMemory(drive::Driver& driver) {
    constexpr int ResidentAfterLevels = 50;
    constexpr int Levels = 90;
    drive::EnterLobby(driver);
    for (int game = 0; game < ResidentAfterLevels; ++game) PlayOneLevel(driver, game);
    const double before = Megabytes("VmRSS:");
    for (int game = 0; game < Levels; ++game) PlayOneLevel(driver, ResidentAfterLevels + game);
    Report("peak_rss_mb", Megabytes("VmHWM:"), "MB");
    Report("rss_growth_mb", Megabytes("VmRSS:") - before, "MB");
}

const Benchmark levelFigures[] = {{"memory", MeasureMemory}, {"bot", MeasureBot}};

}  // namespace
}  // namespace solvanta::bench
