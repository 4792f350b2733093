// The win-streak event, which the protocol calls party time.
#pragma once

#include "platform/Record.h"

namespace solvanta {

struct NetPartyTimeDataOnLogin {
    static constexpr const char* TimerKey = "PartyTimeRemainTime";
    static constexpr int MaxStep = 3;

    int code = 0;
    int oneClearStep = 0;  // Levels won in a row.
    int oneClearReainTime = 0;
    int LastStepJustBeforeLoss = 0;
    RECORD_FIELDS(code, oneClearStep, oneClearReainTime, LastStepJustBeforeLoss)

    // Starts the countdown when time is left.
    void Init() const;
    void AddTime() const;
    void CheckCode() const;
    bool IsAvailable() const;

    void InCreaseStep();
    void ClearStep() { oneClearStep = 0; }
    void ClearTime();
};

}  // namespace solvanta
