/*
 * Turns a level into a step, its size and the progress within it, and draws them.
 * SetCurrentSTMStep has to come before SetUI, which reads the fields it leaves behind.
 */
#include "lobby/mission/STMProgressView.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "engine/ui/Slider.h"

namespace solvanta {

void STMProgressView::Bind(Binder& bind) {
    bind.Field("plantSteps", plantSteps);
    bind.Field("giftSteps", giftSteps);
    bind.Field("txtGauge", txtGauge);
    bind.Field("gauge", gauge);
}

bool STMProgressView::SetCurrentSTMStep(int level) {
    const std::vector<int>& goals = DataManager::MyInfo().GetSTMData().stmGoalLevels;
    // Takes the first goal not below the level, which relies on the goals being in ascending
    // order.
    const auto goal = std::ranges::find_if(goals, [level](int each) { return each >= level; });
    if (goal == goals.end()) return false;

    currentSTMStep = static_cast<int>(goal - goals.begin());
    if (const STMRewardInfo* row = DataManager::GameInfo().GetSTMRewardInfo(currentSTMStep + 1))
        currentSTMSize = row->level_term;
    // With goals 10 and 20, a span of 10 and level 13, this is 13 + 10 - 20 - 1 = 2, for levels 11
    // and 12.
    currentSTMProgress = level + currentSTMSize - *goal - 1;
    return true;
}

void STMProgressView::SetUI() {
    // The plant is the one that the last finished step has grown.
    for (int step = 0; step < std::ssize(plantSteps); ++step)
        plantSteps[step]->SetActive(step + 1 == currentSTMStep);
    // With currentSTMStep at 1, the first plant and the second gift show; at 0 there is no plant.
    for (int step = 0; step < std::ssize(giftSteps); ++step)
        giftSteps[step]->SetActive(step == currentSTMStep);
    gauge->maxValue = static_cast<float>(currentSTMSize);
    ShowCount(currentSTMProgress);
}

void STMProgressView::ShowCount(int levels) {
    gauge->SetValue(static_cast<float>(levels));
    txtGauge->SetText(fmt::format("{} / {}", levels, currentSTMSize));
}

}  // namespace solvanta
