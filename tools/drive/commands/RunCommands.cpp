// Starting and ending the game, and the world around it.

#include "drive/Command.h"
#include "drive/Driver.h"
#include "standin/server/MemoryHttp.h"

namespace solvanta::drive {
namespace {

// Changes the options and launches nothing, so it has to come before the launch that is meant to
// use the scene.
void StartIn(Driver& driver, const Arguments& arguments) {
    driver.App().Options().scene = arguments.Word(0);
}

void Restart(Driver& driver, const Arguments&) {
    driver.Launch();
}

// Goes straight to the app's Kill and so passes by Driver::Quit, which the quit command uses.
void Crash(Driver& driver, const Arguments&) {
    driver.App().Kill();
}

void Quit(Driver& driver, const Arguments&) {
    driver.Quit();
}

void Network(Driver& driver, const Arguments& arguments) {
    driver.App().SetNetwork(arguments.OnOrOff(0));
}

void Lag(Driver& driver, const Arguments& arguments) {
    using Fault = standin::MemoryHttp::Fault;
    // No path is named, and Always keeps the delay in force instead of using it up on one request.
    driver.App().Network().Script({.times = Fault::Always, .delaySeconds = arguments.Number(0)});
}

void Skip(Driver& driver, const Arguments& arguments) {
    // Neither Step nor Wait follows, so the game meets the whole jump at once in the next frame
    // that runs.
    driver.App().Clock().Advance(arguments.Number(0));
}

// Entries marked Needs::Nothing can be used before a launch. The others keep the default, since
// they act on a game that is running.
const Command runCommands[] = {
    {"start-in SCENE", "as a first line, does what --scene does", StartIn, Command::Needs::Nothing},
    {"restart", "quits, and starts again on the same data", Restart, Command::Needs::Nothing},
    {"crash", "ends the game without letting it save", Crash},
    {"quit", "ends the game as closing its window does", Quit},
    {"network on|off", "connects or disconnects the machine", Network, Command::Needs::Nothing},
    {"lag SECONDS", "delays every reply, until the game is started again", Lag},
    {"skip SECONDS", "moves the wall clock, without running a frame", Skip, Command::Needs::Nothing},
};

}  // namespace
}  // namespace solvanta::drive
