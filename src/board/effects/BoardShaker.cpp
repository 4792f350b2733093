/*
 * Finds the first ShakeInfo that matches the blast and runs it as a routine that throws all target
 * layers to the same random offset at intervals. One routine handle is shared by all kinds, so at
 * most one shake runs at a time.
 */
#include "board/effects/BoardShaker.h"

#include "engine/assets/Binder.h"
#include "engine/core/Time.h"

namespace solvanta {

void ShakeInfo::Bind(Binder& bind) {
    // Choice works on a list index while the enum starts at 55, so TNT_FIRST, 57, becomes index 2
    // and is shifted back afterwards. The names must stay in the enum's order.
    constexpr int FIRST = static_cast<int>(ShakeType::ROCKET_HOR);
    int index = static_cast<int>(target) - FIRST;
    bind.Choice("target", index,
                {"ROCKET_HOR", "ROCKET_VER", "TNT_FIRST", "TNT_SECOND", "UFO", "ROCKETxROCKET", "TNTxROCKET",
                 "TNTxTNT_FIRST", "TNTxTNT_SECOND", "UFOxROCKET", "UFOxTNT", "UFOxUFO", "PUNCH_GUN",
                 "DART_HOR", "DART_VER"});
    target = static_cast<ShakeType>(FIRST + index);
    bind.Field("delay", delay);
    bind.Field("duration", duration);
    bind.Field("shakeFactor", shakeFactor);
}

void BoardShaker::Bind(Binder& bind) {
    bind.Field("listShakeTargets", listShakeTargets);
    bind.Field("shakeData", shakeData);
    bind.Field("shakeFrequency", shakeFrequency);
}

void BoardShaker::Shake(ShakeType type) {
    // A stopped routine never reaches its own reset, so the layers are put back here, even when no
    // entry matches.
    shakeRoutine.Stop();
    SetPosition({});
    for (const Ref<ShakeInfo>& info : shakeData->GetAllInChildren<ShakeInfo>()) {
        if (info->target != type) continue;
        shakeRoutine = StartRoutine(shaking(info));
        return;
    }
}

void BoardShaker::SetPosition(Vec2 offset) {
    for (const Ref<Object>& target : listShakeTargets) target->position = offset;
}

Routine BoardShaker::shaking(Ref<ShakeInfo> info) {
    if (info->delay > 0) co_await Seconds(info->delay);
    const Vec2 reach = info->shakeFactor;
    // Starts a full interval in, so the first offset comes without a wait.
    float sinceLast = shakeFrequency;
    for (float elapsed = 0; elapsed <= info->duration; elapsed += Time::Delta()) {
        if (sinceLast >= shakeFrequency) {
            SetPosition({random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y)});
            sinceLast = 0;
        }
        co_await NextFrame();
        sinceLast += Time::Delta();
    }
    SetPosition({});
}

SOLVANTA_COMPONENT(ShakeInfo);
SOLVANTA_COMPONENT(BoardShaker);

}  // namespace solvanta
