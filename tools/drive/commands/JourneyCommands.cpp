// Playing on from level to level, and making sure that nothing is lost on the way.

#include "data/network/NetworkClient.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/journey/Holdings.h"
#include "drive/journey/Journey.h"
#include "drive/journey/WayHome.h"
#include "standin/server/Server.h"

namespace solvanta::drive {
namespace {

void PlayThrough(Driver& driver, const Arguments& arguments) {
    Journey(driver).PlayThrough(arguments.Integer(0));
}

void ComeBack(Driver& driver, const Arguments& arguments) {
    constexpr double SecondsAnHour = 3600;
    // The order matters: the goods are noted while the game still runs, and the clock moves
    // between Quit and Launch, so the game is closed for the whole break; 1.5 hours are 5400
    // seconds. Quit throws when something is left unsaved, which ends the command before the
    // relaunch.
    const Holdings before = Holdings::InGame();
    driver.Quit();
    driver.App().Clock().Advance(arguments.Number(0) * SecondsAnHour);
    driver.Launch();
    GoHome(driver);
    Holdings::InGame().ExpectSameAs(before, "before the break");
}

void ExpectAgreement(Driver& driver, const Arguments&) {
    // Comparing earlier could find the server behind the game, with requests still on their way.
    driver.WaitUntil([] { return NetworkClient::Instance()->Core().IsIdle(); },
                     "the server to hear everything");
    Holdings::InGame().ExpectSameAs(Holdings::OnServer(driver.App().Server().GetAccount()), "on the server");
}

void ExpectTheEnd(Driver&, const Arguments&) {
    // Asks about the game's present state and waits for nothing, so whatever finishes the last
    // episode has to come before it.
    if (!Journey::IsOver()) throw DriveError("a level or an episode is left");
}

const Command journeyCommands[] = {
    {"go-home", "taps its way to the lobby from any screen; fails when there is no way",
     [](Driver& driver, const Arguments&) { GoHome(driver); }},
    {"play-through LEVEL", "wins the levels up to that one, and builds what the coins pay for", PlayThrough},
    {"come-back HOURS", "quits, returns to the lobby that much later, and expects the same goods", ComeBack},
    {"expect-agreement", "expects the server to have the same level, goods and rooms", ExpectAgreement},
    {"expect-the-end", "expects every level to be won and every episode finished", ExpectTheEnd},
};

}  // namespace
}  // namespace solvanta::drive
