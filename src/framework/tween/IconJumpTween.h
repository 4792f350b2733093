// Makes an icon hop from object to object.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/Object.h"

namespace solvanta {

struct IconJumpTweenData {
    Ref<Object> destTransform;
    float delay;
    float jumpPower;
    float duration;
};

class IconJumpTween : public Component {
public:
    using Callback = Action<Ref<IconJumpTween>>;

    // One entry a jump in each list. The power is the arc's height in pixels.
    std::vector<Ref<Object>> DestTransforms;
    std::vector<float> Delays;
    std::vector<float> jumpPowers;
    std::vector<float> Durations;

    void Bind(Binder& bind) override;

    // The icon may be hidden: each jump shows it as it takes off.
    void Do(Callback onStep, Callback onComplete);

private:
    void NextStep();

    std::deque<IconJumpTweenData> queue;
    Callback OnStepCallBack;
    Callback OnCompleteCallBack;
};

}  // namespace solvanta
