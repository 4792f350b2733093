/*
 * Builds a table of play times from the bound triggers at creation, and Fire plays only what is in
 * that table. Stop disables the animator, so Fire enables it again before playing.
 */
#include "levelflow/effects/EffectPlayer.h"

#include "engine/Prelude.h"

namespace solvanta {
namespace {

std::string ClipOf(const std::string& trigger) {
    return "FX_" + trigger;
}

}  // namespace

void EffectPlayer::Bind(Binder& bind) {
    bind.Field("triggerAndEndTimeDic", triggerAndEndTimeDic);
    bind.Optional("childContainer", childContainer);
}

void EffectPlayer::OnCreate() {
    animator = Self().Get<Animator>();
    if (!animator) return;
    for (const auto& [trigger, endTime] : triggerAndEndTimeDic) {
        if (animator->HasClip(ClipOf(trigger))) {
            // The shorter time wins: an end of 5 on a clip of 2 seconds gives 2, an end of 1 gives
            // 1.
            playTimes[trigger] = std::min(endTime, animator->ClipLength(ClipOf(trigger)));
        } else {
            Log::Error("It's not match trigger of Animation name in Effector Class");
            OnMissingClip();
        }
    }
}

float EffectPlayer::Fire(const std::string& trigger) {
    const auto playTime = playTimes.find(trigger);
    // Without an animator the table stays empty, so this return also keeps the lines below from
    // using a null one.
    if (playTime == playTimes.end()) return 0;
    animator->SetEnabled(true);
    animator->Play(ClipOf(trigger));
    return playTime->second;
}

void EffectPlayer::Stop() {
    if (animator) animator->SetEnabled(false);
}

}  // namespace solvanta
