// Small components for the effects around a slot.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class Image;
class ParticleSystem;

// A copy of a picture that fades away and then returns to its pool.
class UISlotSelectConfirmEffect : public Component {
public:
    void Bind(Binder& bind) override;
    void SetEffect(const Image& targetImage, float fDuration);

private:
    void Recycle();

    Ref<Image> effectImage;
};

// Sparkles all over a rectangle, as dense for a large one as for a small one.
class FX_SlotSelect : public Component {
public:
    void Bind(Binder& bind) override;
    void SetParticle(float sizeX, float sizeY);
    void RecycleEffect();

private:
    Ref<ParticleSystem> particle;
};

// Marks the effect of something being built.
class FX_ObjectBuild : public Component {};

// Stays upright however its parents are turned.
class KeepUpright : public Component {
private:
    void LateUpdate() override;
};

}  // namespace solvanta
