/*
 * Alternates between winning a level and spending the coins until the wanted level is passed. The
 * steps hand over to each other in the lobby: GoHome clears the way after a level, a wait or a
 * building step, and the next one taps the lobby's buttons. Progress is read from DataManager
 * before and after, so a level that was won on the board but not credited to the player stops the
 * run. Bot plays the board, and BuildSlot does the decorating.
 */
#include "drive/journey/Journey.h"

#include "data/DataManager.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "drive/journey/WayHome.h"
#include "drive/level/BoardView.h"
#include "drive/level/Bot.h"
#include "drive/lobby/Decorating.h"
#include "framework/popup/PopupManager.h"
#include "levelflow/life/LifeSystem.h"
#include "platform/Console.h"

namespace solvanta::drive {
namespace {

// The level to be played next, which makes the last one won this number minus 1.
int PlayerLevel() {
    return DataManager::MyInfo().current_game_level;
}

// Also true for an empty list, so a kind of episode that has no entries does not hold up the end.
bool AreAllCleared(const EpisodeProgressBase& progress) {
    return std::ranges::all_of(progress.episodeProgressInfo, &EpisodeProgressInfo::IsThisEpisodeCleared);
}

}  // namespace

// The last level is played too. A player who is already past it only has the coins spent.
void Journey::PlayThrough(int lastLevel) {
    GoHome(driver);
    Decorate();
    while (PlayerLevel() <= lastLevel) {
        // Checked before each level, since the level number alone does not tell that the last one
        // has been won.
        if (DataManager::UserInfo().IsMaxLevelCleared()) throw DriveError("there are no more levels");
        WinLevel();
        Decorate();
    }
}

bool Journey::IsOver() {
    return DataManager::UserInfo().IsMaxLevelCleared() && AreAllCleared(DataManager::EpisodeProgress()) &&
           AreAllCleared(DataManager::SpecialEpisodeProgress());
}

// Repeats the level until the player's number moves on, waiting for a life whenever none is left.
void Journey::WinLevel() {
    constexpr int MostTries = 40;
    const int level = PlayerLevel();
    const int coinsBefore = DataManager::MyInfo().coin;
    int tries = 0;
    int waits = 0;
    while (PlayerLevel() == level) {
        // Forty tries are played; the forty-first throws before it begins.
        if (++tries > MostTries) throw DriveError(fmt::format("the bot cannot win level {}", level));
        if (!LifeSystem::Instance()->IsAbleToStartGame()) {
            WaitForLife();
            ++waits;
        }
        TryLevel(tries);
    }
    // Read before PlayThrough decorates again, so the gain is not reduced by what is built next.
    const int coins = DataManager::MyInfo().coin;
    Console::Print("level {:3}  tries {:2}  waits for a life {:2}  coins +{} = {}\n", level, tries, waits,
                   coins - coinsBefore, coins);
}

void Journey::TryLevel(int attempt) {
    const int level = PlayerLevel();
    driver.Tap("Button_GameStart");
    driver.Tap("LevelStartPopup/Play");
    // False means that the way ended in the lobby, so the taps above led to no board.
    if (!GoHomeOrToBoard(driver)) throw DriveError(fmt::format("level {} did not start", level));

    // The number of the attempt goes to the bot, so a repeated try does not start from the same
    // value.
    const Outcome outcome = Bot(driver, attempt).Play();
    // Thrown before going home, while the board is still there to be described.
    if (outcome == Outcome::Locked)
        throw DriveError("the board stopped taking taps: " + DescribeBoard().Dump());
    GoHome(driver);
    // A win counts as 1 in the sum: after level 7 the player must be at 8 if it was won and still
    // at 7 if not.
    if (PlayerLevel() != level + (outcome == Outcome::Won)) {
        throw DriveError(fmt::format("level {} was {}, and the player is at level {}", level,
                                     outcome == Outcome::Won ? "won" : "lost", PlayerLevel()));
    }
}

// Jumps ahead by the time the next life still needs, then lets the game run until it has noticed.
void Journey::WaitForLife() {
    driver.LookAway(LifeSystem::Instance()->LifeRemainSec());
    driver.WaitUntil([] { return LifeSystem::Instance()->IsAbleToStartGame(); }, "a life to come back");
    GoHome(driver);
}

void Journey::Decorate() {
    constexpr int Variants = 3;
    // An unfinished episode goes straight into the body. A finished one first has to be left for
    // the next, and the loop ends when that fails.
    while (!DataManager::EnteredEpisodeProgress().IsThisEpisodeCleared() || EnterNextEpisode()) {
        if (!CanPayNextSlot()) return;
        // Picks a variant from 1 to 3 by level, so levels 6, 7 and 8 build variants 1, 2 and 3.
        BuildSlot(driver, 1 + PlayerLevel() % Variants);
        GoHome(driver);
        if (DataManager::EnteredEpisodeProgress().IsThisEpisodeCleared())
            Console::Print("episode {} finished after level {}\n", DataManager::CurrentEpisodeCode(),
                           PlayerLevel() - 1);
    }
}

// False when none is left, or when it would have to be downloaded and cannot be.
bool Journey::EnterNextEpisode() {
    // Special episodes are turned to once the ordinary ones are all finished, which is why the tab
    // is tapped only then.
    const bool isCareerOver = AreAllCleared(DataManager::EpisodeProgress());
    if (isCareerOver && AreAllCleared(DataManager::SpecialEpisodeProgress())) return false;

    const int finished = DataManager::CurrentEpisodeCode();
    driver.Tap("Episodes");
    if (isCareerOver) driver.Tap("SpecialTab");

    // The first tap may only download it.
    const auto isAnswered = [finished] {
        // A popup also counts as an answer, so that no second tap is made behind it. Without a new
        // episode code the result is still false.
        return DataManager::CurrentEpisodeCode() != finished || PopupManager::AreThereActivePopups();
    };
    constexpr double DownloadSeconds = 5;
    // At most two taps with up to 5 seconds after each. A wait that runs out is no error here,
    // since the condition is tested again.
    for (int tap = 0; tap < 2 && !isAnswered(); ++tap) {
        driver.Tap("Enter");
        driver.TryWaitUntil(isAnswered, DownloadSeconds);
    }
    GoHome(driver);
    return DataManager::CurrentEpisodeCode() != finished;
}

}  // namespace solvanta::drive
