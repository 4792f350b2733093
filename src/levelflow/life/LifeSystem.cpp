/*
 * Puts the saved record behind one access point and keeps two countdowns in memory for the
 * screens. Each update of the record calls back into onUpdateLifeInfo, which reloads both, so
 * between updates the timer only has to subtract seconds.
 */
#include "levelflow/life/LifeSystem.h"

#include "crosspromo/TW_CrossPromotionBase.h"
#include "data/DataManager.h"
#include "data/state/DefineValues.h"

namespace solvanta {

void LifeSystem::Init(LifeInfo& record) {
    lifeData = &record;
    record.onUpdateLifeCount = {this, &LifeSystem::onUpdateLifeInfo};
    // A timer that already runs is kept and finds the new record through Record. The call below
    // replaces the countdowns of the old one.
    if (!timer.IsRunning()) timer = StartRoutine(CoUpdateTimer());
    onUpdateLifeInfo();
}

LifeInfo& LifeSystem::Record() const {
    return lifeData ? *lifeData : DataManager::UserInfo().lifeData;
}

void LifeSystem::UpdateLifeInfo() {
    Record().UpdateLifeInfo();
}

void LifeSystem::onUpdateLifeInfo() {
    lifeRefillTimeRemain = Record().GetSecondsSInceLastSaved();
    unlimitedLifeTimeLeft = Record().GetUnlimitedTimeLeft();
}

// Counts by itself, and goes back to the clock whenever a countdown runs out.
Routine LifeSystem::CoUpdateTimer() {
    UpdateLifeInfo();
    for (;;) {
        // Tests for exactly 0, so an unlimited time that ended long ago and has gone negative does
        // not cause an update every second.
        if (unlimitedLifeTimeLeft == 0 || lifeRefillTimeRemain == 0) UpdateLifeInfo();
        --lifeRefillTimeRemain;
        --unlimitedLifeTimeLeft;
        co_await Seconds(1);
    }
}

bool LifeSystem::UseLife() {
    const bool used = Record().UseLife();
    TW_CrossPromotionBase::UpdateAdditionalConditionValue(CrossPromotionType::LifeZero, CurrentLifeCount());
    return used;
}

bool LifeSystem::AddLife(int nCount) {
    if (Record().IsFull()) return false;
    Record().AddLife(nCount);
    return true;
}

void LifeSystem::AddUnlimitedLife(int nSeconds) {
    AddLife(DefineValues::MAX_LIFE);
    Record().AddUnlimitedLife(nSeconds);
    // Reloads the countdowns; until then screens would not see the new unlimited time.
    UpdateLifeInfo();
}

int LifeSystem::CurrentLifeCount() const {
    return Record().life_count;
}

}  // namespace solvanta
