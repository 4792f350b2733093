/*
 * Registers the component in the run state, makes pools for the effects that come back often, and
 * hands out playing copies. PlayParticle is static and goes straight to ObjectPool, so an effect
 * without a pool still plays, as a new copy.
 */
#include "framework/pooling/ParticlePoolManager.h"

#include "engine/assets/Binder.h"
#include "engine/core/RunState.h"
#include "framework/pooling/ObjectPool.h"

namespace solvanta {

Ref<ParticlePoolManager> ParticlePoolManager::Instance() {
    return RunState<Ref<ParticlePoolManager>>();
}

void ParticlePoolManager::Bind(Binder& bind) {
    bind.Field("Particle_SlotOpen", Particle_SlotOpen);
    bind.Field("Particle_SlotClose", Particle_SlotClose);
    bind.Field("Particle_SlotLoop", Particle_SlotLoop);
    bind.Optional("Particle_NotEnoughCoin", Particle_NotEnoughCoin);
    bind.Field("Particle_Selected", Particle_Selected);
    bind.Field("Particle_Install", Particle_Install);
    bind.Field("Particle_Install_Completed", Particle_Install_Completed);
    bind.Field("FX_TutoFinger", FX_TutoFinger);
    bind.Field("FX_SlotIconSelect", FX_SlotIconSelect);
    bind.Field("FX_UICoinCollect", FX_UICoinCollect);
    bind.Field("FX_UIJewelCollect", FX_UIJewelCollect);
}

void ParticlePoolManager::OnCreate() {
    constexpr int CoinsInFlight = 8;
    RunState<Ref<ParticlePoolManager>>() = this;
    for (const Template& effect : {Particle_SlotOpen, Particle_SlotClose, Particle_SlotLoop,
                                   Particle_NotEnoughCoin, FX_TutoFinger, FX_SlotIconSelect}) {
        ObjectPool::CreatePool(effect, 1);
    }
    // Coins overlap in flight, so eight copies lie ready where the effects above have one.
    ObjectPool::CreatePool(FX_UICoinCollect, CoinsInFlight);
}

Ref<UIEffectPlayer> ParticlePoolManager::PlayParticle(const Template& effect, Ref<Object> parent,
                                                      bool playAuto) {
    const auto player = ObjectPool::Spawn<UIEffectPlayer>(effect, {}, parent);
    // Without this mark DoRecycle would destroy the copy instead of handing it back. Effects that
    // have no pool, such as Particle_Selected, are marked too: ObjectPool::Recycle destroys what
    // did not come from a pool.
    player->PoolSetting(true, true);
    if (playAuto) player->PlayEffect(true);
    return player;
}

SOLVANTA_COMPONENT(ParticlePoolManager);

}  // namespace solvanta
