// What the box mission's two widgets share: the plant, the step's box and the gauge towards it.
#pragma once

#include <vector>

#include "data/state/DefineValues.h"
#include "engine/scene/Object.h"

namespace solvanta {

class Slider;
class Text;

class STMProgressView : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    // Takes the step that the level belongs to, and how many of the step's levels come before it. False, and
    // nothing changes, beyond the last goal.
    bool SetCurrentSTMStep(int level);
    void SetUI();
    void ShowCount(int levels);

    Ref<Slider> gauge;                                      // In levels.
    int currentSTMStep = DefineValues::STM_ALL_CLEAR_STEP;  // Counted from 0.
    int currentSTMSize = 0;
    int currentSTMProgress = 0;

private:
    std::vector<Ref<Object>> plantSteps;
    std::vector<Ref<Object>> giftSteps;
    Ref<Text> txtGauge;
};

}  // namespace solvanta
