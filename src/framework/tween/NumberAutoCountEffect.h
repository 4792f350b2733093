// Counts the number in a text up or down.
#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace solvanta {

class Text;

class NumberAutoCountEffect : public Component {
public:
    Ref<Text> targetText;

    void Bind(Binder& bind) override;
    void Play(int startNum, int endNum, float durationSec, Action<> onComplete = {});

    // Skip shows the number given here, not the one given to Play, and calls Play's completion.
    void SetEndNum(int endNum) { skipNum = endNum; }
    void Skip();

private:
    int skipNum = 0;
    Action<> AllComplete;
};

}  // namespace solvanta
