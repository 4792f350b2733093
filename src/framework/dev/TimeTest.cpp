/*
 * Starts a countdown of 100 seconds and offers two ways to show a time, one formatted from whole
 * seconds and one as the plain number.
 */
#include "framework/dev/TimeTest.h"

#include <fmt/format.h>

#include "data/time/TimeManager.h"
#include "engine/assets/Binder.h"

namespace solvanta {

void TimeTest::Bind(Binder& bind) {
    bind.Field("text1", text1);
    bind.Field("text2", text2);
}

void TimeTest::Start() {
    constexpr float QuestSeconds = 100;
    TimeManager::Add("quest", QuestSeconds);
}

void TimeTest::timeCallBack1(float time) {
    // The cast drops the fraction, so 59.9 is formatted as 59.
    text1->SetText(TimeManager::parseHourMinSec(static_cast<int>(time)));
}

void TimeTest::timeCallBack2(float time) {
    text2->SetText(fmt::format("{}", time));
}

SOLVANTA_COMPONENT(TimeTest);

}  // namespace solvanta
