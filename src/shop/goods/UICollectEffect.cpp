/*
 * Flies a pooled icon to a point, plays its arrival clip and sound there, and later returns it to
 * the pool. MoveEffect starts two tweens together: the shorter ends in Arrive, the longer in
 * RecycleEffect.
 */
#include "shop/goods/UICollectEffect.h"

#include "data/state/DefineValues.h"
#include "engine/Prelude.h"
#include "engine/core/Random.h"
#include "framework/pooling/ObjectPool.h"

namespace solvanta {
namespace {

constexpr float ShortestFlight = 0.7f;
constexpr float LongestFlight = 1.2f;
constexpr float LifeSeconds = 3;

}  // namespace

void UICollectEffect::Bind(Binder& bind) {
    bind.Field("icon", icon);
    bind.Field("animator", animator);
}

// The clip of an earlier flight has left it shrunk.
void UICollectEffect::Init() {
    icon->scale = {1, 1};
    icon->SetActive(true);
}

void UICollectEffect::MoveEffect(Vec2 targetPos) {
    tween::Move(Self(), targetPos, Random::Shared().Range(ShortestFlight, LongestFlight), tween::Space::World)
        .OnComplete({this, &UICollectEffect::Arrive});
    // This tween doubles as the lifetime clock. A flight lasts 1.2 seconds at most, so the arrival
    // clip has at least 1.8 seconds before the icon is recycled.
    tween::Scale(Self(), 1.f, LifeSeconds).OnComplete({this, &UICollectEffect::RecycleEffect});
}

void UICollectEffect::Arrive() {
    animator->Play("Arrive");
    AudioController::Play(DefineValues::SFX_COIN_COLLECT);
}

void UICollectEffect::RecycleEffect() {
    // RecycleEffect is public and can run in mid-flight; a leftover tween would act on the
    // object's next use.
    tween::KillAll(Self());
    icon->SetActive(false);
    animator->Stop();
    ObjectPool::Recycle(Self());
}

SOLVANTA_COMPONENT(UICoinCollectEffect);
SOLVANTA_COMPONENT(UIJewelCollectEffect);

}  // namespace solvanta
