// The bar that shows a level's score against its star thresholds.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class Slider;
class Text;

class UIIngameTopScore : public Component {
public:
    void Bind(Binder& bind) override;

    void LevelStart();
    void UpdateDisplay(int score);

private:
    Ref<Slider> scoreSlider;
    Ref<Text> txtScore;
};

}  // namespace solvanta
