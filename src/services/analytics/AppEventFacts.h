// What app events tell of the player, the device and the level being played, in the events' own words.
#pragma once

#include <optional>
#include <string>

#include "platform/Json.h"

namespace solvanta::AppEventFacts {

// All -1 outside a level.
struct RunningLevel {
    int gid = -1;
    int successCount = -1;
    int failCount = -1;
    int goalsLeft = -1;
    int givenMoveCount = -1;
    int moveCount = -1;
    int addMove5 = -1;
};

RunningLevel Level();

int CurrentLevel();
std::string LoginKind();
std::string GetVIPGroup();
std::string GetSoundStateForAppEvent();

// Null for an item of which the player has no record.
platform::Json OwnedCount(int iid);
std::optional<int> PartyTimeStep();

// A level is reported after its life was taken, so that one is counted in.
int LivesPlusOne();

// Unlimited lives count as 10, or as 100 for each whole day that they last.
int LivesForItemEvents();

// By the device's local clock; -1 for a registration in the future.
double DaysSinceInstall();
bool IsInstalledForTwoWeeks();
std::string EventDate();

}  // namespace solvanta::AppEventFacts
