/*
 * Reads and updates the streak record received at login, answering 0 while the event is not
 * running.
 */
#include "levelflow/streak/WinStreak.h"

#include <utility>

#include "data/DataManager.h"

namespace solvanta::WinStreak {
namespace {

// Dereferences the record unchecked, so callers ask IsRunning first.
NetPartyTimeDataOnLogin& Record() {
    return *DataManager::ContentsDataInfo().PartyTimeDataOnLogin;
}

}  // namespace

bool IsRunning() {
    return DataManager::ContentsDataInfo().IsPartyTimeAvailable();
}

int Step() {
    return IsRunning() ? Record().oneClearStep : 0;
}

void RememberLoss() {
    if (IsRunning()) Record().LastStepJustBeforeLoss = Record().oneClearStep;
}

int TakeLostStep() {
    // Returns the remembered step and leaves 0 behind.
    return IsRunning() ? std::exchange(Record().LastStepJustBeforeLoss, 0) : 0;
}

}  // namespace solvanta::WinStreak
