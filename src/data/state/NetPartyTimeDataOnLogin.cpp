/*
 * Runs the countdown of the win-streak event in TimeManager, under TimerKey. Init starts it when
 * oneClearReainTime is above 0, IsAvailable wants both that field and the timer above 0, and
 * ClearTime ends both together.
 */
#include "data/state/NetPartyTimeDataOnLogin.h"

#include <algorithm>

#include "data/time/TimeManager.h"
#include "engine/core/Log.h"

namespace solvanta {
namespace {

std::string CodeText(int code) {
    switch (code) {
        case 100: return "Success";
        case 101: return "Level Fail";
        case 102: return "Already Cleared Level";
        case 103: return "It's not the party time";
        default: return "";
    }
}

}  // namespace

void NetPartyTimeDataOnLogin::Init() const {
    if (oneClearReainTime > 0) AddTime();
    CheckCode();
}

void NetPartyTimeDataOnLogin::AddTime() const {
    TimeManager::Add(TimerKey, static_cast<float>(oneClearReainTime), 1);
}

void NetPartyTimeDataOnLogin::CheckCode() const {
    Log::Info("PartyTime Result : " + CodeText(code));
}

bool NetPartyTimeDataOnLogin::IsAvailable() const {
    return oneClearReainTime > 0 && TimeManager::getRemainTime(TimerKey) > 0;
}

void NetPartyTimeDataOnLogin::InCreaseStep() {
    // Capping before adding keeps the step within MaxStep: 2 becomes 3, and 3 gives min(3, 2) + 1,
    // again 3.
    oneClearStep = std::min(oneClearStep, MaxStep - 1) + 1;
}

void NetPartyTimeDataOnLogin::ClearTime() {
    oneClearReainTime = 0;
    TimeManager::Remove(TimerKey);
}

}  // namespace solvanta
