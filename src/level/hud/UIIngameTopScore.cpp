/*
 * Scales the score bar to the level's third star, and draws the score as a bar and as formatted
 * text.
 */
#include "level/hud/UIIngameTopScore.h"

#include "board/Managers.h"
#include "engine/assets/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/util/StringUtil.h"
#include "level/IngameDataStorage.h"

namespace solvanta {
namespace {

constexpr float HEADROOM = 1.2f;  // The bar goes on past the last star.

}  // namespace

void UIIngameTopScore::Bind(Binder& bind) {
    bind.Field("scoreSlider", scoreSlider);
    bind.Field("txtScore", txtScore);
}

void UIIngameTopScore::LevelStart() {
    scoreSlider->minValue = 0;
    // A third star at 10000 ends the bar at 12000. The floor of 1 keeps the range above zero when
    // the threshold is 0.
    scoreSlider->maxValue = HEADROOM * std::max(Storage().loadedLevelData.star_point_3, 1);
}

void UIIngameTopScore::UpdateDisplay(int score) {
    txtScore->SetText(StringUtil::FormatNumber(score));
    scoreSlider->SetValue(score);
}

SOLVANTA_COMPONENT(UIIngameTopScore);

}  // namespace solvanta
