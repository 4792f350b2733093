/*
 * Runs a tween that writes a rounded number into a text, which Skip can cut short.
 */
#include "framework/tween/NumberAutoCountEffect.h"

#include <cmath>

#include "engine/assets/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace solvanta {

void NumberAutoCountEffect::Bind(Binder& bind) {
    bind.Field("targetText", targetText);
}

void NumberAutoCountEffect::Play(int startNum, int endNum, float durationSec, Action<> onComplete) {
    AllComplete = onComplete;
    // Ends an earlier count, so that two tweens never write to the same text.
    tween::KillAll(targetText);
    const auto show = [this, startNum, endNum](float progress) {
        // Counting from 100 to 200 shows 125 at progress 0.25. The difference is taken in double,
        // because it could overflow an int.
        targetText->SetNumber(std::llround(startNum + (double(endNum) - startNum) * progress));
    };
    tween::Value(targetText, 0, 1, durationSec, {this, show}).OnComplete(std::move(onComplete));
}

void NumberAutoCountEffect::Skip() {
    // Killed first, or the running count would overwrite the final number.
    tween::KillAll(targetText);
    targetText->SetNumber(skipNum);
    AllComplete();
}

SOLVANTA_COMPONENT(NumberAutoCountEffect);

}  // namespace solvanta
