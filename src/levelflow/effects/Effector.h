// Plays effects, and tells one listener whenever one is over.
#pragma once

#include "levelflow/effects/EffectPlayer.h"

namespace solvanta {

class Effector : public EffectPlayer {
public:
    void Bind(Binder& bind) override;

    // For an effect that runs by itself: only waits out its duration.
    void Play();
    void Play(const std::string& triggerName);
    void Play(std::string triggerName, float delay) {
        StartRoutine(PlayDelay(std::move(triggerName), delay));
    }

    void AddOnCompleteListener(Action<> listener) { onComplete = std::move(listener); }
    void RemoveListener() { onComplete = {}; }
    void OnEffectComplete() { onComplete(); }

private:
    void OnMissingClip() override;
    Routine PlayDelay(std::string triggerName, float delay);

    float duration = 0;
    Action<> onComplete;
};

}  // namespace solvanta
