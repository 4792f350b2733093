// A fixture that runs the whole game in this process, without a window, and takes drive script lines:
//
//     TEST_F(Shop, OpensFromTheLobby) {
//         Server().EditAccount(...);
//         Drive("tap Start \n tap Shop \n expect PopUpJewelStore");
//         EXPECT_EQ(DataManager::MyInfo().coin, 100);
//     }
#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "support/Folders.h"

namespace solvanta::test {

// An exception that reaches the engine, or a missing asset, fails the test. One that is meant to happen is
// collected with App().TakeFaults() before the next frame.
class GameTest : public ::testing::Test {
protected:
    ~GameTest() override;

    // The game launches with the first line that needs it. A line that fails ends the test.
    void Drive(const std::string& lines);
    void Wait(double seconds) { Driver().Wait(seconds); }

    // Launches now, and records the log and the sounds from here on. "Stage" is an empty scene.
    void Launch(const std::string& scene = "");
    // Ends the program as a player closing it would. The next use starts another on the same folder.
    void EndProgram();

    drive::Driver& Driver();
    Application& App() { return Driver().App(); }
    standin::Server& Server() { return App().Server(); }
    standin::MemoryHttp& Network() { return App().Network(); }

    int CountLogged(std::string_view part) const;
    int CountPlayed(std::string_view soundId) const;

    // Changes count until the first use of anything above.
    TempFolder dataFolder;
    AppOptions options{.dataDir = dataFolder.Path()};
    int framesPerSecond = 60;

private:
    std::vector<std::string> logged;
    std::vector<std::string> played;
    std::unique_ptr<drive::Driver> driver;
};

// The same, already launched into the empty scene.
class StageTest : public GameTest {
protected:
    void SetUp() override { Launch("Stage"); }
};

}  // namespace solvanta::test
