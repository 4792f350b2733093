// Passes the end of a clip on to code: a clip says onEnd="OnAnimationFinished".
#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace solvanta {

class AnimationEventCallback : public Component {
public:
    Action<> onAnimationFinished;

    void Bind(Binder& bind) override;
    void OnAnimationFinished();
};

}  // namespace solvanta
