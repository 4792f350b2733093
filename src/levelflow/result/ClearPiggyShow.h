// The opening act of the level-clear popup: the level's jewels hop into the piggy bank, or bounce off a full
// one.
#pragma once

#include <string>

#include "engine/tween/Tween.h"

namespace solvanta {

class Animator;
class NumberAutoCountEffect;
class PiggyBankJewelObtainEffect;
struct PiggyBankData;

class ClearPiggyShow : public Component {
public:
    void Bind(Binder& bind) override;

    // The completion follows a moment after the last jewel, unless the show is hidden first.
    void Play(const PiggyBankData& bank, Action<> completion);
    void Hide();

private:
    void PlayJewels(bool isFull);
    void CountJewels(const PiggyBankData& bank);
    void OnPigCollectingEffectComplete(const std::string& event);

    Ref<PiggyBankJewelObtainEffect> piggyJewelCollectEffectA;  // Filling.
    Ref<PiggyBankJewelObtainEffect> piggyJewelCollectEffectB;  // Full.
    Ref<PiggyBankJewelObtainEffect> playing;
    Ref<Animator> pigEffect;
    Ref<NumberAutoCountEffect> txtPiggyJewel;
    Action<> onComplete;
    Tween soundTimer;
    Tween completionTimer;
};

}  // namespace solvanta
