/*
 * Keeps inactive instances for each template and lends them out, so that objects are reused rather
 * than made and destroyed. Spawn takes a waiting instance or makes a new one, and records a loan
 * if the template has a pool. Recycle needs that loan to know which pool the instance belongs to,
 * and destroys an object that has none.
 */
#include "framework/pooling/ObjectPool.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/assets/Binder.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "framework/core/SceneInstance.h"
#include "platform/CallStack.h"

namespace solvanta::TWGFramework::Pooling {

Ref<ObjectPool> ObjectPool::Instance() {
    return SceneInstance<ObjectPool>("ObjectPool");
}

void ObjectPool::Bind(Binder& bind) {
    bind.Optional("StartupPools", StartupPools);
    bind.Choice("TheStartupPoolMode", TheStartupPoolMode, {"OnCreate", "OnStart", "CallManually"});
}

void ObjectPool::OnCreate() {
    if (TheStartupPoolMode == StartupPoolMode::OnCreate) CreateStartupPools();
}

void ObjectPool::Start() {
    if (TheStartupPoolMode == StartupPoolMode::OnStart) CreateStartupPools();
}

void ObjectPool::CreatePool(const Template& source, int initialPoolSize) {
    const Ref<ObjectPool> pool = Instance();
    // A template is registered once: a later call with a larger size does not top its pool up.
    if (!source || pool->pooledObjects.contains(source)) return;
    // The lookup creates the entry even for a size of 0, which is enough for Spawn to record loans
    // and for Recycle to keep the instances.
    auto& waiting = pool->pooledObjects[source];
    while (std::ssize(waiting) < initialPoolSize) waiting.push_back(source.InstantiateInactive(pool->Self()));
}

void ObjectPool::CreateStartupPools() {
    const Ref<ObjectPool> pool = Instance();
    // The flag is set before the loop and its old value tested, so the startup pools are made once
    // however often this is called.
    if (std::exchange(pool->startupPoolsCreated, true)) return;
    for (const auto& [source, size] : pool->StartupPools) CreatePool(source, size);
}

Ref<Object> ObjectPool::Spawn(const Template& source, Vec2 position, Ref<Object> parent, float rotation) {
    const Ref<ObjectPool> pool = Instance();
    Ref<Object> instance = pool->TakePooled(source);
    if (instance) {
        instance->SetParent(parent);
    } else {
        instance = source.InstantiateInactive(parent);
    }
    instance->position = position;
    instance->rotation = rotation;

    // Drops the loans of objects that were destroyed without being recycled, which would otherwise
    // pile up.
    std::erase_if(pool->spawnedObjects, [](const Loan& loan) { return !loan.instance; });
    if (pool->pooledObjects.contains(source)) pool->spawnedObjects.push_back({instance, source});
    // Activation comes last, so that code it sets off finds the object placed and its loan
    // recorded.
    instance->SetActive(true);
    return instance;
}

void ObjectPool::Recycle(Ref<Object> instance) {
    if (!instance) return;
    const Ref<ObjectPool> pool = Instance();
    const auto loan = std::ranges::find(pool->spawnedObjects, instance, &Loan::instance);
    // An object recycled twice also ends here, as its loan went the first time; TakePooled later
    // passes over the destroyed entry.
    if (loan == pool->spawnedObjects.end()) return instance->Destroy();

    // The source is read from the loan before the erase, which invalidates the iterator.
    pool->pooledObjects[loan->source].push_back(instance);
    pool->spawnedObjects.erase(loan);
    instance->SetActive(false);
    instance->SetParent(pool->Self());
}

void ObjectPool::RecycleAll(const Template& source) {
    // GetSpawned returns a list of its own, so Recycle can erase loans while this loop runs.
    for (const Ref<Object>& instance : GetSpawned(source)) Recycle(instance);
}

void ObjectPool::RecycleAll() {
    // Loops over a copy, because Recycle erases from the original.
    for (const Loan& loan : std::vector(Instance()->spawnedObjects)) Recycle(loan.instance);
}

bool ObjectPool::IsSpawned(Ref<Object> instance) {
    return instance && std::ranges::count(Instance()->spawnedObjects, instance, &Loan::instance) > 0;
}

int ObjectPool::CountAllPooled() {
    int count = 0;
    for (const auto& [source, waiting] : Instance()->pooledObjects) count += CountPooled(source);
    return count;
}

// The list is taken by value, so the caller's own is left as it was and the result is the one
// returned. With appendList, the instances follow the entries passed in.
ObjectPool::Instances ObjectPool::GetPooled(const Template& source, Instances list, bool appendList) {
    if (!appendList) list.clear();
    const auto& pools = Instance()->pooledObjects;
    if (!pools.contains(source)) return list;
    for (const Ref<Object>& instance : pools.at(source)) {
        if (instance) list.push_back(instance);
    }
    return list;
}

ObjectPool::Instances ObjectPool::GetSpawned(const Template& source, Instances list, bool appendList) {
    if (!appendList) list.clear();
    for (const Loan& loan : Instance()->spawnedObjects) {
        if (loan.instance && loan.source == source) list.push_back(loan.instance);
    }
    return list;
}

// Empties the pool but keeps its entry, so later spawns of the template are still recorded as
// loans.
void ObjectPool::DestroyPooled(const Template& source) {
    while (const Ref<Object> instance = Instance()->TakePooled(source)) instance->Destroy();
}

void ObjectPool::DestroyAll(const Template& source) {
    // Recycling first moves the lent instances into the pool, where the next call destroys them:
    // with 2 lent and 3 waiting, 5 go. In the reverse order the 2 would survive in the pool.
    RecycleAll(source);
    DestroyPooled(source);
}

// Hands out the instance that has waited longest, discarding dead entries on the way: from a
// destroyed one, A and B it returns A and leaves B. Empty when there is no pool or nothing usable
// in it.
Ref<Object> ObjectPool::TakePooled(const Template& source) {
    const auto found = pooledObjects.find(source);
    while (found != pooledObjects.end() && !found->second.empty()) {
        const Ref<Object> instance = found->second.front();
        found->second.pop_front();
        if (instance && !instance->IsDoomed()) return instance;
    }
    return {};
}

void ObjectPoolExtensions::DoActionInPool(const Template& source, const Action<Ref<Object>>& action) {
    // GetPooled gives a snapshot, so the action may spawn or recycle without upsetting the loop.
    for (const Ref<Object>& instance : GetPooled(source)) action(instance);
}

void ObjectPoolExtensions::RecycleAll(const Template& source) {
    // A standard exception ends the recycling early and is logged with the call stack instead of
    // reaching the caller; instances not yet handled stay lent.
    try {
        ObjectPool::RecycleAll(source);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("---->{0} : {1}", error.what(), fmt::join(platform::CallStack(), "\n")));
    }
}

SOLVANTA_COMPONENT(ObjectPool);

}  // namespace solvanta::TWGFramework::Pooling
