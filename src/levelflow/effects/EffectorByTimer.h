// Plays effects, each with a completion of its own. One that is cut short by the next completes at once.
#pragma once

#include "engine/tween/Tween.h"
#include "levelflow/effects/EffectPlayer.h"

namespace solvanta {

class EffectorByTimer : public EffectPlayer {
public:
    void Play(const std::string& triggerName, Action<> completion);
    void OnEffectComplete() { std::exchange(onComplete, {})(); }

private:
    Action<> onComplete;
    Tween lastTimer;
};

}  // namespace solvanta
