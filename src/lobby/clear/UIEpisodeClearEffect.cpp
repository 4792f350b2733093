/*
 * Runs the celebration as one timed routine, with a second routine beside it that brings the slots
 * back one by one. The two share no signal and stay in step only through the constants below, so a
 * change to one duration has to be checked against both. Input is blocked from the first step
 * until just before the completion callback.
 */
#include "lobby/clear/UIEpisodeClearEffect.h"

#include "engine/Prelude.h"
#include "framework/ui/UILoadingBlocker.h"
#include "lobby/slot/UIEpisodeSlotItem.h"

namespace solvanta {
namespace {

// The overlay's two clips are timed to these.
constexpr float UntilFlash = 1.25f;
constexpr float FlashSeconds = 0.3f;
constexpr float CheerSeconds = 2.33f;

constexpr float CloseUp = 2;
constexpr float HalfWayBack = 1.25f;
constexpr float RushSeconds = 0.4f;
constexpr float DriftAfterSlots = 0.297f;
constexpr float RestSeconds = 0.15f;

constexpr float SlotInterval = 0.12f;
constexpr float SlotSwell = 1.1f;
constexpr float SlotSettleSeconds = 0.305f;

}  // namespace

void UIEpisodeClearEffect::Bind(Binder& bind) {
    bind.Field("clearEffectAnimator", clearEffectAnimator);
    bind.Sound("slotSound", slotSound);
}

void UIEpisodeClearEffect::PlayEpisodeClearEffect(SlotList slotList, Action<> onCompleteAction) {
    // There is room for one callback, so a second call before the end would replace the first
    // one's.
    onComplete = std::move(onCompleteAction);
    StartRoutine(CoEpisodeClearEffect(std::move(slotList)));
}

// The list is taken by value, so that it outlives the caller's across the waits.
Routine UIEpisodeClearEffect::CoEpisodeClearEffect(SlotList slotList) {
    UILoadingBlocker::Instance()->ShowLoadingBlocker(true);
    clearEffectAnimator->Self().SetActive(true);
    clearEffectAnimator->SetFlag("UIEpisodeCompleteA");
    co_await Seconds(UntilFlash);

    for (const Ref<UIEpisodeSlotItem>& slot : slotList) slot->SetForEpisodeClearEffectHide();
    Self().scale = Vec2(CloseUp);
    co_await Seconds(FlashSeconds);

    // Ten slots give 10 * 0.12 + 0.297 = 1.497 seconds: 0.4 for the rush and 1.097 for the slower
    // rest of the way.
    const float pullBackSeconds = static_cast<float>(slotList.size()) * SlotInterval + DriftAfterSlots;
    StartRoutine(CoSlotEffect(slotList));
    tween::Sequence(this)
        .Append(tween::Scale(Self(), HalfWayBack, RushSeconds))
        .Append(tween::Scale(Self(), 1.f, pullBackSeconds - RushSeconds));
    co_await Seconds(pullBackSeconds + RestSeconds);

    clearEffectAnimator->SetFlag("UIEpisodeCompleteB");
    co_await Seconds(CheerSeconds);

    clearEffectAnimator->Self().SetActive(false);
    // Unblocks before the callback, so that whatever it opens can take input.
    UILoadingBlocker::Instance()->CloseLoadingBlocker();
    onComplete();
}

Routine UIEpisodeClearEffect::CoSlotEffect(SlotList slotList) {
    // Lets the rush finish, so that the first slot appears as the slower pull-back begins.
    co_await Seconds(RushSeconds);
    for (const Ref<UIEpisodeSlotItem>& slot : slotList) {
        slot->SetForEpisodeClearEffectShow();
        AudioController::Play(slotSound);
        tween::Sequence(slot)
            .Append(tween::Scale(slot->Self(), SlotSwell, SlotInterval))
            .Append(tween::Scale(slot->Self(), 1.f, SlotSettleSeconds));
        // Shorter than the 0.425 seconds that one slot's swell and settling take, so neighbouring
        // slots overlap.
        co_await Seconds(SlotInterval);
    }
}

SOLVANTA_COMPONENT(UIEpisodeClearEffect);

}  // namespace solvanta
