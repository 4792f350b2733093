/*
 * Plays a window's open or close effect and a short scale bounce side by side. UIOpen and UIClose
 * each start the effect first and then the overridable animation, and neither waits for the other.
 * The routine handle tracks the latest wait for an effect's end.
 */
#include "framework/ui/UIObjectWithEffectBase.h"

#include "engine/assets/Binder.h"
#include "engine/tween/Tween.h"
#include "framework/pooling/UIEffectPlayer.h"

namespace solvanta {

namespace {

constexpr Vec2 PunchStrength{0.1f, 0.1f};
constexpr float PunchSeconds = 0.25f;

}  // namespace

void UIObjectWithEffectBase::Bind(Binder& bind) {
    bind.Optional("openEffect", openEffect);
    bind.Optional("closeEffect", closeEffect);
    bind.Handler("UIOpen", &UIObjectWithEffectBase::UIOpen);
    bind.Handler("UIClose", &UIObjectWithEffectBase::UIClose);
}

void UIObjectWithEffectBase::UIOpen() {
    PlayEffect(openEffect);
    PlayOpenAnimation(eventOpenAnimationEnd);
}

void UIObjectWithEffectBase::UIClose() {
    PlayEffect(closeEffect);
    PlayCloseAnimation(eventCloseAnimationEnd);
}

void UIObjectWithEffectBase::PlayEffect(Ref<UIEffectPlayer> effect, Action<> effectPlayEnd) {
    // Without an effect the callback runs inside this call, and a wait pending for an earlier
    // effect goes on.
    if (!effect) return effectPlayEnd();
    currentEffectRoutine.Stop();
    currentEffectRoutine = StartRoutine(EffectRoutine(effect, std::move(effectPlayEnd)));
}

void UIObjectWithEffectBase::PlayOpenAnimation(Action<> endAnimation) {
    // The reset must follow the kill, or a bounce still running could write over it.
    tween::KillAll(Self());
    Self().scale = {1, 1};
    Punch();
    endAnimation();
}

void UIObjectWithEffectBase::PlayCloseAnimation(Action<> endAnimation) {
    Punch();
    endAnimation();
}

Routine UIObjectWithEffectBase::EffectRoutine(Ref<UIEffectPlayer> effect, Action<> effectPlayEnd) {
    const float duration = effect->PlayEffect(false);
    co_await Seconds(duration);
    effectPlayEnd();
}

void UIObjectWithEffectBase::Punch() {
    // The bounce ends at a scale of exactly 1, so a window meant to rest at another size would
    // lose it here.
    tween::PunchScale(Self(), PunchStrength, PunchSeconds).OnComplete({this, [this] {
                                                                           Self().scale = {1, 1};
                                                                       }});
}

}  // namespace solvanta
