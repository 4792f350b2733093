// The way to spend and add lives, and the two countdowns that screens show.
#pragma once

#include <cstdint>

#include "framework/core/Singleton.h"

namespace solvanta {

struct LifeInfo;

class LifeSystem : public Singleton<LifeSystem> {
public:
    // After each login, with the data hub's record. The timer starts the first time only.
    void Init(LifeInfo& record);
    void UpdateLifeInfo();

    bool UseLife();

    // False, and nothing changes, when the lives are full.
    bool AddLife(int nCount);

    // Also fills the lives.
    void AddUnlimitedLife(int nSeconds);

    int CurrentLifeCount() const;
    int UnlimitedLifeTimeLeft() const { return static_cast<int>(unlimitedLifeTimeLeft); }
    int LifeRemainSec() const { return lifeRefillTimeRemain; }
    bool IsAbleToStartGame() const { return unlimitedLifeTimeLeft > 0 || CurrentLifeCount() > 0; }

private:
    LifeInfo& Record() const;
    void onUpdateLifeInfo();
    Routine CoUpdateTimer();

    LifeInfo* lifeData = nullptr;
    RoutineHandle timer;
    int64_t unlimitedLifeTimeLeft = 0;
    int lifeRefillTimeRemain = 0;
};

}  // namespace solvanta
