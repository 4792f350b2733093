// Carries the level to play, its start boosters and its goal counters from the lobby into the level scene
// and back. Never saved.
#pragma once

#include <map>
#include <string>

#include "data/levels/LevelData.h"
#include "data/player/BOOSTER_IID.h"
#include "framework/core/Singleton.h"

namespace solvanta {

struct START_BOOSTER_DATA {
    BOOSTER_IID iid{};
    bool IsPartyTime = false;
};

class ZezuVirurGlobalDataStorage : public Singleton<ZezuVirurGlobalDataStorage> {
public:
    using Boosters = std::map<BOOSTER_IID, START_BOOSTER_DATA>;

    LevelData loadLevelData;                  // Its gid is 0 until a level has been chosen.
    std::map<std::string, int> collectGoals;  // What is left of each goal, by its code.

    bool ShownAdd3moveRewardAD = false;  // Stays set for the rest of the run.
    int levelSuccessTotalCount = 0;
    int levelFailTotalCount = 0;
    int interstitialShowCount = 0;
    bool canShowInterstitialAD = false;

    const Boosters& NormalBoosters() const { return normalBoosters; }
    const Boosters& PartyTimeBoosters() const { return partyTimeBoosters; }
    const Boosters& TimeLimitBoosters() const { return timeLimitBoosters; }

    void AddBooster(START_BOOSTER_DATA booster) { normalBoosters[booster.iid] = booster; }
    void AddPartyTimeBooster(START_BOOSTER_DATA booster) { partyTimeBoosters[booster.iid] = booster; }
    void AddTimeLimitBooster(START_BOOSTER_DATA booster) { timeLimitBoosters[booster.iid] = booster; }
    void RemoveBooster(BOOSTER_IID iid) { normalBoosters.erase(iid); }
    void RemoveTimeLimitBooster(BOOSTER_IID iid) { timeLimitBoosters.erase(iid); }
    void AllClearBooster();

    bool HasNormalBooster() const { return !normalBoosters.empty(); }
    bool HasPartyTimeBooster() const { return !partyTimeBoosters.empty(); }
    bool HasTimeLimitBooster() const { return !timeLimitBoosters.empty(); }

private:
    Boosters normalBoosters;
    Boosters partyTimeBoosters;
    Boosters timeLimitBoosters;
};

}  // namespace solvanta
