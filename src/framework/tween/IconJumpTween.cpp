/*
 * Plays a queue of jumps one after another. Do fills the queue from the parallel lists, and
 * NextStep starts one jump, whose landing calls NextStep again until the queue is empty.
 */
#include "framework/tween/IconJumpTween.h"

#include "engine/assets/Binder.h"
#include "engine/tween/Tween.h"

namespace solvanta {

void IconJumpTween::Bind(Binder& bind) {
    bind.Optional("DestTransforms", DestTransforms);
    bind.Field("Delays", Delays);
    bind.Field("jumpPowers", jumpPowers);
    bind.Field("Durations", Durations);
}

void IconJumpTween::Do(Callback onStep, Callback onComplete) {
    for (size_t i = 0; i < DestTransforms.size(); ++i) {
        // The other lists need at least as many entries as DestTransforms, or at() throws.
        queue.push_back({DestTransforms[i], Delays.at(i), jumpPowers.at(i), Durations.at(i)});
    }
    OnStepCallBack = std::move(onStep);
    OnCompleteCallBack = std::move(onComplete);
    NextStep();
}

void IconJumpTween::NextStep() {
    // With no destinations, Do gets here at once and completes without a jump.
    if (queue.empty()) return OnCompleteCallBack(this);
    // A copy, because pop_front destroys the queue's entry.
    const IconJumpTweenData step = queue.front();
    queue.pop_front();

    const auto landed = [this] {
        OnStepCallBack(this);
        NextStep();
    };
    tween::Sequence(Self())
        .AppendInterval(step.delay)
        .AppendCallback({this, [this] { Self().SetActive(true); }})
        .Append(tween::Jump(Self(), step.destTransform->WorldPosition(), step.jumpPower, 1, step.duration)
                    .SetEase(Ease::Linear))
        .OnComplete({this, landed});
}

SOLVANTA_COMPONENT(IconJumpTween);

}  // namespace solvanta
