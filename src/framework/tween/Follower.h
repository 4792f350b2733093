// Travels from one object to another while both may be moving.
#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Object.h"

namespace solvanta {

class Follower : public Component {
public:
    // The progress starts again only after the follower was disabled.
    void SetTarget(Ref<Object> start, Ref<Object> target, float seconds, Action<> onArrive = {});
    void ChangeTarget(Ref<Object> target) { followTarget = target; }

protected:
    void OnDisable() override;

private:
    void Update() override;

    Ref<Object> startTarget;
    Ref<Object> followTarget;
    float duration = 0;
    float progress = 0;
    Action<> OnArrive;
};

}  // namespace solvanta
