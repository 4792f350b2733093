// The bounce and sparkle of a goal's icon when a piece arrives.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class Animator;

class FX_GoalCollect : public Component {
public:
    void Bind(Binder& bind) override;

    void Play();
    bool IsStop() const { return runningPlays == 0; }

private:
    void Stop();

    Ref<Animator> collectAnimator;
    Ref<Object> collectParticle;
    int runningPlays = 0;
};

}  // namespace solvanta
