/*
 * Holds the state of the level being played: its data, the goals still to collect and the moves.
 * LevelStart takes over the chosen level, refills the goals and sets the balanced move count;
 * after that CollectGoal counts down and records success once no goal is left. Instance gives the
 * object that OnCreate registered for this run, so it has to be created before others ask for it.
 */
#include "level/IngameDataStorage.h"

#include "board/Managers.h"
#include "data/DataManager.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "engine/core/Log.h"
#include "framework/events/SignalManager.h"
#include "framework/events/SignalTypes.h"
#include "level/IngameStateManager.h"
#include "level/hud/UIIngameTopGoal.h"
#include "platform/Clock.h"
#include "services/analytics/HalvexAnalyticsManagerWrapper.h"

namespace solvanta {
namespace {

// Year, minute, day, hour on the 12-hour clock, minute, second. The minute stands where a month belongs, but
// the analytics have always stored the id in this form.
std::string MakeGameSessionID(platform::TimePoint now) {
    using namespace std::chrono;
    // Splitting off the whole days leaves the time since midnight UTC.
    const sys_days today = floor<days>(now);
    const year_month_day date(today);
    const hh_mm_ss time(floor<seconds>(now - today));
    // Argument 1, the minute, is used twice. At 15:42:09 on the 7th of a month in a year ending in
    // 24, the id is "244207034209".
    return fmt::format("{0:02}{1:02}{2:02}{3:02}{1:02}{4:02}", static_cast<int>(date.year()) % 100,
                       time.minutes().count(), static_cast<unsigned>(date.day()),
                       make12(time.hours()).count(), time.seconds().count());
}

}  // namespace

Ref<IngameDataStorage> IngameDataStorage::Instance() {
    return RunState<Ref<IngameDataStorage>>();
}

void IngameDataStorage::OnCreate() {
    RunState<Ref<IngameDataStorage>>() = this;
}

void IngameDataStorage::LevelStart() {
    const LevelData& level = ZezuVirurGlobalDataStorage::Instance()->loadLevelData;
    loadedLevelData = level;
    IS_ALREADY_SUCCESS = false;
    currentBuyMovePhase = 1;
    currentGameModeID = level.game_mode;

    // The amounts in goalBlocks must be filled in by now. They stay whole while collectGoals
    // counts down, so a new start can refill from them.
    collectGoals = goalBlocks;
    goalCodes.clear();
    for (const auto& [code, count] : goalBlocks) goalCodes.push_back(code);

    // Reads the level data set above, so it cannot run earlier.
    LevelDynamicBalancing();
    Analytics::HalvexAnalyticsManagerWrapper::Instance()->GameSessionID =
        MakeGameSessionID(Service<platform::Clock>().UtcNow());
}

// A few moves more after a run of failures, and a few less after a run of clears.
void IngameDataStorage::LevelDynamicBalancing() {
    const UserStatisticInfo& statistics = DataManager::StatisticInfo();
    // No clear in a row counts as failing, so a level without any tries yet has a streak of 0 on
    // the failing side.
    const bool isFailing = statistics.current_level_success_count <= 0;
    const int streak =
        isFailing ? statistics.current_level_fail_count : statistics.current_level_success_count;
    moveAdjustment =
        DataManager::GameInfo().GetDynamicBalancingMoveCount(loadedLevelData.gid, streak, isFailing);
    moveCount.Set(Balanced(loadedLevelData.move));
    if (streak <= 0) return;
    Log::Error(fmt::format("원래 무브 카운트 : {}", loadedLevelData.move));
    Log::Error(fmt::format("조절된 무브 카운트 : {}", moveCount.Value()));
}

int IngameDataStorage::GetCurrentGoalRemainCount() const {
    int remaining = 0;
    // CollectGoal stops each count at 0, so a goal collected too often cannot hide what another
    // still lacks.
    for (const auto& [code, count] : collectGoals) remaining += count;
    return remaining;
}

bool IngameDataStorage::IsCollectingComplete(const std::string& code) const {
    // The check must come first, because at() throws for a code that is not in the map.
    return IsGoalBlock(code) && collectGoals.at(code) <= 0;
}

void IngameDataStorage::CollectGoal(const std::string& code, bool isDisplayUpdateRightNow) {
    if (!IsGoalBlock(code)) return;
    collectGoals[code] = std::max(collectGoals[code] - 1, 0);
    // Success is settled before the signal goes out, so a listener that asks already gets the new
    // answer.
    PreCheckLevelSuccess();
    if (isDisplayUpdateRightNow)
        SignalManager<GoalCollectingData>::Notify(SignalTypes::UPDATE_GOAL_BLOCK_DISPLAY, {code, -1});
}

void IngameDataStorage::PreCheckLevelSuccess() {
    // Once true, the flag stays true until LevelStart clears it. A level without goals counts as
    // complete, since all_of holds for an empty map.
    IS_ALREADY_SUCCESS |=
        std::ranges::all_of(collectGoals, [](const auto& goal) { return goal.second <= 0; });
}

LevelResultData IngameDataStorage::GetResultData(bool isSuccess) const {
    // Reports the moves recorded before the finale, not the current moveCount.
    return {.isSuccess = isSuccess,
            .level = loadedLevelData.gid,
            .score = State().GetScore(),
            .move = moveCountBeforeFinale};
}

SOLVANTA_COMPONENT(IngameDataStorage);

}  // namespace solvanta
