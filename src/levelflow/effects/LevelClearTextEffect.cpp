/*
 * Picks a banner by the moves left, shows it for a fixed time, and ends both ways in Finish. The
 * super banner stands at the origin with the blocker on, while the normal one slides through from
 * one side of the origin to the other.
 */
#include "levelflow/effects/LevelClearTextEffect.h"

#include "engine/Prelude.h"
#include "level/IngameStateManager.h"

namespace solvanta {
namespace {

constexpr float SuperSeconds = 2.5f;
constexpr float OffScreenY = 800;
constexpr float SlideSeconds = 0.5f;
constexpr float PauseSeconds = 1;

}  // namespace

void LevelClearTextEffect::Bind(Binder& bind) {
    bind.Field("NormalClear", NormalClear);
    bind.Field("SuperClear", SuperClear);
    bind.Field("Blocker", Blocker);
}

void LevelClearTextEffect::Play() {
    Self().SetActive(true);
    // A clear with 0 moves left is super; with 1 left it is normal.
    if (IngameStateManager::Instance()->GetMoveCount() <= 0) {
        Blocker->SetActive(true);
        SuperClear->SetActive(true);
        SuperClear->position = {};
        tween::After(SuperSeconds, {this, &LevelClearTextEffect::Finish});
        return;
    }
    NormalClear->SetActive(true);
    NormalClear->position = {0, OffScreenY};
    // In all 2 seconds: 0.5 to slide in, 1 at rest and 0.5 to slide out.
    tween::Sequence(this)
        .Append(tween::MoveY(NormalClear, 0, SlideSeconds))
        .AppendInterval(PauseSeconds)
        .Append(tween::MoveY(NormalClear, -OffScreenY, SlideSeconds))
        .OnComplete({this, &LevelClearTextEffect::Finish});
}

void LevelClearTextEffect::HideBanners() {
    for (const Ref<Object>& part : {NormalClear, SuperClear, Blocker}) part->SetActive(false);
}

void LevelClearTextEffect::Finish() {
    // Play only switches parts on, so they have to be off again before the next run. The event
    // comes last, when the banner is already hidden.
    HideBanners();
    Self().SetActive(false);
    DispatchEvent(COMPLETE);
}

SOLVANTA_COMPONENT(LevelClearTextEffect);

}  // namespace solvanta
