/*
 * Logs the end of an animation and calls the action that code has put in onAnimationFinished.
 */
#include "framework/tween/AnimationEventCallback.h"

#include "engine/assets/Binder.h"
#include "engine/core/Log.h"

namespace solvanta {

void AnimationEventCallback::Bind(Binder& bind) {
    // Clips name the handler by this string, so it must match their onEnd.
    bind.Handler("OnAnimationFinished", &AnimationEventCallback::OnAnimationFinished);
}

void AnimationEventCallback::OnAnimationFinished() {
    Log::Info("Animation finished");
    onAnimationFinished();
}

SOLVANTA_COMPONENT(AnimationEventCallback);

}  // namespace solvanta
