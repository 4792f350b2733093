/*
 * Shows the level's jewels going to the piggy bank and runs the completion when they are done.
 * Play picks the filling or the full effect, and that effect's COLLECTING_COMPLETE event leads,
 * after a short linger, to the completion. Hide cancels the timers and drops the completion, so
 * the caller can cut the show short and go on by itself.
 */
#include "levelflow/result/ClearPiggyShow.h"

#include "engine/Prelude.h"
#include "framework/tween/NumberAutoCountEffect.h"
#include "shop/piggy/PiggyBankData.h"
#include "shop/piggy/PiggyBankJewelObtainEffect.h"

namespace solvanta {
namespace {

constexpr float FilledSoundDelay = 1.8f;
constexpr float JewelCountSeconds = 2;
constexpr float LingerSeconds = 1;
constexpr int UsualJewelsALevel = 30;
constexpr int UsualCapacity = 400;

const char* PigTrigger(const PiggyBankData& bank) {
    if (bank.piggySavedCoin <= 0) return "PiggyBankIngameA";
    // With a need of 400 and 30 a level, 369 still gives B; from 370 on, the next gain reaches the
    // capacity.
    if (bank.piggySavedCoin < bank.piggyNeedCoin - bank.piggyEachCoin) return "PiggyBankIngameB";
    return bank.piggySavedCoin >= UsualCapacity ? "PiggyBankIngameD" : "PiggyBankIngameC";
}

}  // namespace

void ClearPiggyShow::Bind(Binder& bind) {
    bind.Field("piggyJewelCollectEffectA", piggyJewelCollectEffectA);
    bind.Field("piggyJewelCollectEffectB", piggyJewelCollectEffectB);
    bind.Field("pigEffect", pigEffect);
    bind.Field("txtPiggyJewel", txtPiggyJewel);
}

void ClearPiggyShow::Play(const PiggyBankData& bank, Action<> completion) {
    // The first test keeps an empty bank whose piggyNeedCoin is 0 from counting as full.
    const bool isFull = bank.piggySavedCoin > 0 && bank.piggySavedCoin >= bank.piggyNeedCoin;
    onComplete = std::move(completion);
    Self().SetActive(true);
    PlayJewels(isFull);
    pigEffect->SetFlag(PigTrigger(bank));
    if (!isFull) CountJewels(bank);
}

void ClearPiggyShow::PlayJewels(bool isFull) {
    playing = isFull ? piggyJewelCollectEffectB : piggyJewelCollectEffectA;
    playing->Self().SetActive(true);
    playing->AddEventListener(PiggyBankJewelObtainEffect::COLLECTING_COMPLETE,
                              {this, &ClearPiggyShow::OnPigCollectingEffectComplete});
    if (isFull) return playing->PlayFull();

    playing->PlayUnFull();
    soundTimer = tween::After(FilledSoundDelay, {this, [] { AudioController::Play("kd_sfx_piggy_full"); }});
}

void ClearPiggyShow::CountJewels(const PiggyBankData& bank) {
    // Zeros in the data fall back to the usual numbers. The sum stops at the capacity: 390 saved
    // plus 30 counts up to 400, not 420.
    const int gain = bank.piggyEachCoin == 0 ? UsualJewelsALevel : bank.piggyEachCoin;
    const int capacity = bank.piggyNeedCoin == 0 ? UsualCapacity : bank.piggyNeedCoin;
    txtPiggyJewel->Self().SetActive(true);
    txtPiggyJewel->Play(bank.piggySavedCoin, std::min(bank.piggySavedCoin + gain, capacity),
                        JewelCountSeconds);
}

void ClearPiggyShow::OnPigCollectingEffectComplete(const std::string& event) {
    playing->RemoveEventListener(event, {this, &ClearPiggyShow::OnPigCollectingEffectComplete});
    playing->Self().SetActive(false);
    // The completion is moved out before it runs, because it may call Hide, which empties
    // onComplete.
    completionTimer = tween::After(LingerSeconds, {this, [this] { std::exchange(onComplete, {})(); }});
}

void ClearPiggyShow::Hide() {
    onComplete = {};
    soundTimer.Kill();
    completionTimer.Kill();
    Self().SetActive(false);
}

SOLVANTA_COMPONENT(ClearPiggyShow);

}  // namespace solvanta
