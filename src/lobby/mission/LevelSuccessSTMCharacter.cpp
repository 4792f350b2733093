/*
 * Plays the mission's progress for the level just cleared. ShowAnim places that level in its step,
 * then starts two things side by side: the gauge filling by one level, and a routine that grows or
 * sways the plant and finally calls the action.
 */
#include "lobby/mission/LevelSuccessSTMCharacter.h"

#include "board/Managers.h"
#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "engine/ui/Slider.h"
#include "level/IngameDataStorage.h"

namespace solvanta {
namespace {

constexpr float FillDelay = 0.4f;
constexpr float FillSeconds = 100 / 60.f;
// The fill ends after about 0.4 + 1.67 = 2.07 seconds, so the plant starts to grow just before the
// gauge is full.
constexpr float UntilGrowth = 1.9f;
constexpr float GrowthSeconds = 1.5f;

}  // namespace

void LevelSuccessSTMCharacter::Bind(Binder& bind) {
    STMProgressView::Bind(bind);
    bind.Field("animPlant", animPlant);
}

void LevelSuccessSTMCharacter::ShowAnim(Action<int> onComplete) {
    const int played = Storage().loadedLevelData.gid;
    // Past the last goal the action is called at once and nothing is animated.
    if (!SetCurrentSTMStep(played)) return onComplete(0);
    SetUI();
    tween::After(FillDelay, {this, &LevelSuccessSTMCharacter::FillGauge});
    StartRoutine(DataManager::MyInfo().IsLevelToGetSTMReward(played) ? GrowPlant(onComplete)
                                                                     : SwayPlant(onComplete));
}

void LevelSuccessSTMCharacter::FillGauge() {
    AudioController::Play("sfx_mission gauge_bar");
    // The field moves on at once while the tween starts from the old value: from 3, the gauge runs
    // from 3 to 4 and the text then says 4.
    const auto before = static_cast<float>(currentSTMProgress++);
    tween::Value(this, before, before + 1, FillSeconds, {gauge, &Slider::SetValue})
        .SetEase(Ease::Linear)
        .OnComplete({this, [this] { ShowCount(currentSTMProgress); }});
}

Routine LevelSuccessSTMCharacter::GrowPlant(Action<int> onComplete) {
    // currentSTMStep counts from 0, while the flags, sounds and action count from 1.
    const int step = currentSTMStep + 1;
    co_await Seconds(UntilGrowth);
    animPlant->SetFlag("LevelSuccessSTMission_step" + std::to_string(step));
    AudioController::Play("sfx_in_flower_sprout_" + std::to_string(step));
    co_await Seconds(GrowthSeconds);
    onComplete(step);
}

Routine LevelSuccessSTMCharacter::SwayPlant(Action<int> onComplete) {
    animPlant->SetFlag("LevelSuccessSTMission_idle" + std::to_string(currentSTMStep));
    co_await Seconds(UntilGrowth);
    onComplete(0);
}

SOLVANTA_COMPONENT(LevelSuccessSTMCharacter);

}  // namespace solvanta
