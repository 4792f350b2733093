/*
 * Copies templates into the scene and keeps the ids of the copies in a set, which decides what
 * Despawn may destroy.
 */
#include "engine/scene/Spawner.h"

#include "engine/assets/Binder.h"
#include "engine/tween/Tween.h"

namespace solvanta {

Ref<Spawner> Spawner::Named(std::string_view poolName) {
    for (const Ref<Spawner>& spawner : FindAllOfType<Spawner>()) {
        if (spawner->poolName == poolName) return spawner;
    }
    return {};
}

void Spawner::Bind(Binder& bind) {
    bind.Field("poolName", poolName);
    bind.Field("folder", folder);
}

Ref<Object> Spawner::Spawn(std::string_view templateName, Vec2 position, Ref<Object> parent) {
    // A folder "fx" and the name "Spark" give "fx/Spark"; without a folder the name stands alone,
    // with no leading slash.
    const Template source((folder.empty() ? "" : folder + "/") + std::string(templateName));
    const Ref<Object> instance = source.Instantiate(parent ? parent : Self(), position);
    if (instance) spawned.insert(instance->Id());
    return instance;
}

bool Spawner::IsSpawned(Ref<Object> instance) const {
    return instance && spawned.contains(instance->Id());
}

void Spawner::Despawn(Ref<Object> instance) {
    // Erasing the id doubles as the check: a second Despawn, or one for an object from elsewhere,
    // finds no id and does nothing.
    if (!instance || spawned.erase(instance->Id()) == 0) return;
    tween::KillAll(instance);
    instance->Destroy();
    instance->SetActive(false);
}

void Spawner::DespawnAfter(Ref<Object> instance, float seconds) {
    tween::After(seconds, {this, [this, instance] { Despawn(instance); }});
}

SOLVANTA_COMPONENT(Spawner);

}  // namespace solvanta
