// The live events, as far as logging in and playing a level touch them.
#pragma once

#include "platform/Json.h"

namespace solvanta::standin {

struct Call;

// Starts the rounds that are due. Only a login does, because only then does the game learn of them.
void RenewEvents(Call& call);

// The gift, and then the packages of the running round.
platform::Json SaleSteps(const Call& call);
platform::Json SaleRecord(const Call& call);
platform::Json DailyAdsRecord(const Call& call);

// These three go by the player's level, so they come before it is raised.
void FillPiggyBank(Call& call);
void PayMissionStep(Call& call);
platform::Json MoveStreak(Call& call, bool won);

}  // namespace solvanta::standin
