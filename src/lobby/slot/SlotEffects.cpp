/*
 * Runs short effects on pooled objects, which are set up, played and then handed back to
 * ObjectPool by a timed callback, and keeps an object level under a turned parent.
 */
#include "lobby/slot/SlotEffects.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/Prelude.h"
#include "engine/anim/ParticleSystem.h"
#include "framework/pooling/ObjectPool.h"

namespace solvanta {

void UISlotSelectConfirmEffect::Bind(Binder& bind) {
    bind.Field("effectImage", effectImage);
}

void UISlotSelectConfirmEffect::SetEffect(const Image& targetImage, float fDuration) {
    effectImage->sprite = targetImage.sprite;
    // The last fade left a reused object at alpha 0, so it must be made opaque before it fades
    // again.
    effectImage->color.a = 1;
    effectImage->SetNativeSize();
    tween::FadeColor(effectImage, 0, fDuration).OnComplete({this, &UISlotSelectConfirmEffect::Recycle});
}

void UISlotSelectConfirmEffect::Recycle() {
    Self().scale = {1, 1};
    ObjectPool::Recycle(Self());
}

void FX_SlotSelect::Bind(Binder& bind) {
    bind.Field("particle", particle);
}

void FX_SlotSelect::SetParticle(float sizeX, float sizeY) {
    constexpr float RatePerSquarePixel = 50.f / (100 * 100);
    constexpr float LifeSeconds = 1.3f;
    // The rate grows with the area: 100 by 100 gives 50, and 200 by 100 gives 100.
    const float rate = sizeX * sizeY * RatePerSquarePixel;
    Log::Error(fmt::to_string(rate));
    Log::Error(fmt::to_string(particle->Rate()));
    particle->SetEmission(rate, {sizeX, sizeY});
    particle->Play();
    tween::After(LifeSeconds, {this, &FX_SlotSelect::RecycleEffect});
}

void FX_SlotSelect::RecycleEffect() {
    particle->Stop();
    ObjectPool::Recycle(Self());
}

void KeepUpright::LateUpdate() {
    const Vec2 parentAxis = Self().Parent()->WorldTransform().xAxis;
    // The parent's angle is read from its x axis and negated. A parent turned by 90 degrees has
    // the axis (0, 1), so this object gets -90.
    Self().rotation = -Degrees(std::atan2(parentAxis.y, parentAxis.x));
}

SOLVANTA_COMPONENT(UISlotSelectConfirmEffect);
SOLVANTA_COMPONENT(FX_SlotSelect);
SOLVANTA_COMPONENT(FX_ObjectBuild);
SOLVANTA_COMPONENT(KeepUpright);

}  // namespace solvanta
