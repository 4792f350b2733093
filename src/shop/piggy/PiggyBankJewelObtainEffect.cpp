/*
 * Sends jewels towards the pig and dispatches COLLECTING_COMPLETE when the last one is done. Each
 * way of playing sets jewelsUnderWay to the number of jewels it starts, and every completion
 * callback takes one off; the event goes out at zero. The counter is shared, so one play has to
 * finish before another begins.
 */
#include "shop/piggy/PiggyBankJewelObtainEffect.h"

#include "engine/Prelude.h"
#include "framework/tween/IconJumpTween.h"
#include "framework/tween/TweenPathControl.h"

namespace solvanta {

namespace {

constexpr std::string_view JewelInSound = "kd_sfx_piggy_jewel_in";

}  // namespace

void PiggyBankJewelObtainEffect::Bind(Binder& bind) {
    // Required: without an icon the effect would never complete.
    bind.Field("Icons", Icons);
    bind.Optional("fromMovesJewel", fromMovesJewel);
    bind.Optional("fromGoalJewel", fromGoalJewel);
}

void PiggyBankJewelObtainEffect::PlayUnFull() {
    // Counted before any icon starts, so an icon that finishes early cannot bring the count to
    // zero too soon.
    jewelsUnderWay = Icons.size();
    for (const Ref<IconJumpTween>& icon : Icons) {
        icon->Do({this, &PiggyBankJewelObtainEffect::OnStepUnFull},
                 {this, &PiggyBankJewelObtainEffect::OnCompleteUnFull});
    }
}

void PiggyBankJewelObtainEffect::PlayFull() {
    constexpr size_t IconsPerSound = 3;
    jewelsUnderWay = Icons.size();
    for (size_t i = 0; i < Icons.size(); ++i) {
        Icons[i]->Do({}, {this, &PiggyBankJewelObtainEffect::OnCompleteFull});
        // One sound for three icons: of seven, those at 0, 3 and 6 have one, timed by the icon's
        // own first delay. Delays must not be empty, as at(0) throws.
        if (i % IconsPerSound == 0)
            tween::After(Icons[i]->Delays.at(0), {this, &PiggyBankJewelObtainEffect::PlayRejectSound});
    }
}

void PiggyBankJewelObtainEffect::Play(bool useEndPos, bool isFull) {
    constexpr int BounceWayPoint = 6;
    // Jewels that are let in get an empty action and pass the bounce point in silence.
    const Action<> onBounce = isFull ? Action<>{this, &PiggyBankJewelObtainEffect::PlayRejectSound} : nullptr;
    const auto onComplete = [this, useEndPos] {
        if (useEndPos) PlayWhileShown(JewelInSound);
        if (--jewelsUnderWay == 0) DispatchEvent(COLLECTING_COMPLETE);
    };

    // Both lists are optional in Bind, but together they need at least one jewel, since only a
    // completion callback dispatches the event.
    jewelsUnderWay = fromMovesJewel.size() + fromGoalJewel.size();
    // The braces copy the two lists, but the copied refs still lead to the same jewels.
    for (const auto& jewels : {fromMovesJewel, fromGoalJewel}) {
        for (const Ref<TweenPathControl>& jewel : jewels)
            jewel->Do(BounceWayPoint, onBounce, {this, onComplete});
    }
}

void PiggyBankJewelObtainEffect::OnStepUnFull(Ref<IconJumpTween> icon) {
    PlayWhileShown(JewelInSound);
    // The jewel vanishes at this step, while the count waits for its completion callback.
    icon->Self().SetActive(false);
}

void PiggyBankJewelObtainEffect::OnCompleteUnFull(Ref<IconJumpTween>) {
    if (--jewelsUnderWay > 0) return;
    PlayWhileShown(JewelInSound);
    DispatchEvent(COLLECTING_COMPLETE);
}

void PiggyBankJewelObtainEffect::OnCompleteFull(Ref<IconJumpTween>) {
    // No landing sound here: these jewels were turned away and PlayFull has already timed the
    // reject sounds.
    if (--jewelsUnderWay == 0) DispatchEvent(COLLECTING_COMPLETE);
}

void PiggyBankJewelObtainEffect::PlayRejectSound() {
    PlayWhileShown("kd_sfx_piggy_jewel_reject");
}

void PiggyBankJewelObtainEffect::PlayWhileShown(std::string_view sound) const {
    if (Self().IsActive()) AudioController::Play(sound);
}

SOLVANTA_COMPONENT(PiggyBankJewelObtainEffect);

}  // namespace solvanta
