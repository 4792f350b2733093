/*
 * Owns the one driver that runs the game, made on first use and dropped when the program ends, so
 * that a test can go on with another. Launch hooks the log and the sounds up to two lists, which
 * the counters search.
 */
#include "support/GameTest.h"

#include <sstream>

#include "engine/audio/AudioController.h"
#include "engine/core/Log.h"

namespace solvanta::test {

GameTest::~GameTest() {
    EndProgram();
}

void GameTest::EndProgram() {
    // Without this, App() would make a new driver just to quit it, as the destructor comes here
    // even after a test has ended the program.
    if (!driver) return;
    App().Quit();
    // The app is reached through the driver, so its faults are taken before the reset.
    for (const std::string& fault : App().TakeFaults()) ADD_FAILURE() << "The game reported: " << fault;
    driver.reset();
}

void GameTest::Drive(const std::string& lines) {
    std::istringstream script(lines);
    Driver().RunScript(script, "line");
}

void GameTest::Launch(const std::string& scene) {
    App().Options().scene = scene;
    Driver().Launch();
    Log::SetEnabled(true);
    Log::Written().Add(Always([this](const LogLine& line) { logged.push_back(line.message); }));
    AudioController::Played().Add(Always([this](const std::string& id) { played.push_back(id); }));
}

drive::Driver& GameTest::Driver() {
    if (!driver) driver = std::make_unique<drive::Driver>(options, framesPerSecond);
    return *driver;
}

int GameTest::CountLogged(std::string_view part) const {
    return std::ranges::count_if(logged,
                                 [&](const std::string& line) { return line.find(part) != line.npos; });
}

int GameTest::CountPlayed(std::string_view soundId) const {
    return std::ranges::count(played, soundId);
}

}  // namespace solvanta::test
