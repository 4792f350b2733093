// The lobby's effects, with pools for those that play often.
#pragma once

#include "engine/assets/Template.h"
#include "framework/pooling/UIEffectPlayer.h"

namespace solvanta {

class ParticlePoolManager : public Component {
public:
    // These carry a UIEffectPlayer.
    Template Particle_SlotOpen, Particle_SlotClose, Particle_SlotLoop, Particle_NotEnoughCoin;
    Template Particle_Selected, Particle_Install, Particle_Install_Completed;

    Template FX_TutoFinger, FX_SlotIconSelect, FX_UICoinCollect, FX_UIJewelCollect;

    // Empty outside the lobby.
    static Ref<ParticlePoolManager> Instance();

    void Bind(Binder& bind) override;

    // With playAuto the effect plays at once and puts itself away afterwards.
    static Ref<UIEffectPlayer> PlayParticle(const Template& effect, Ref<Object> parent = {},
                                            bool playAuto = true);

protected:
    void OnCreate() override;
};

}  // namespace solvanta
