/*
 * Waits out the object's lifetime in a routine begun at Start, then hands the object to the
 * spawner found by name.
 */
#include "framework/pooling/Despawner.h"

#include "engine/assets/Binder.h"
#include "engine/core/Log.h"
#include "engine/scene/Spawner.h"

namespace solvanta {

void Despawner::Bind(Binder& bind) {
    bind.Field("poolName", poolName);
    bind.Field("lifeTime", lifeTime);
}

void Despawner::Start() {
    if (lifeTime > 0) StartRoutine(Expire());
}

Routine Despawner::Expire() {
    // The wait is capped: a lifeTime of 25 ends after 10 seconds with an error in the log, and the
    // object is still given back.
    const float wait = std::min(lifeTime, SAFETY_QUIT_TIME);
    co_await Seconds(wait);

    if (lifeTime > SAFETY_QUIT_TIME) Log::Error("[Despawner] SAFE QUIT " + Self().name);
    // Without a pool name the object simply stays.
    if (poolName.empty()) co_return;
    if (const Ref<Spawner> spawner = Spawner::Named(poolName)) spawner->Despawn(Self());
}

SOLVANTA_COMPONENT(Despawner);

}  // namespace solvanta
