/*
 * Keeps the level's move counter, its goal slots and its score thresholds, and passes changes on
 * to the HUD. A removed block enters through CollectBlock, is sorted into obstacle, special or
 * colour, and ends in CountDown; covers reach CountDown by their own way. remainGoalNum falls as
 * slots run out, and CheckGameEnd decides the level by it. SetGoalNum has to run before SetGoal,
 * because it empties the slots.
 */
#include "level/IngameStateManager.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/map/GoalKind.h"
#include "board/tiles/TileBase.h"
#include "data/state/GameGlobalData.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/core/Log.h"
#include "level/IngameDataStorage.h"
#include "level/hud/IngameUIManager.h"

namespace solvanta {
namespace {

using Obstacle = OBSTACLE_BLOCK_TYPE;

constexpr double FINAL_MOVE_POLL_SECONDS = 0.3;
constexpr double AD_MOVE_SECONDS = 0.3;

}  // namespace

int IngameStateManager::GetMoveCount() const {
    return Storage().moveCount.Value();
}

// A level's own count goes through Balanced and is remembered in givenMoveCount; a continue's
// count is stored as it comes. With 20 moves and an adjustment of -2 both numbers become 18; a
// continue with 5 then sets the counter to 5 and leaves givenMoveCount at 18.
void IngameStateManager::SetMoveCount(int count, bool isAdd) {
    if (!isAdd) givenMoveCount = count = Storage().Balanced(count);
    Storage().moveCount.Set(count);
    Log::Info(fmt::format("move count : {}", count));
    Hud().SetMove(count);
}

void IngameStateManager::Move() {
    Storage().DecreaseMoveCount();
    Hud().SetMove(GetMoveCount());
    // The level is not tested here, since the drops that this move sets off may still meet the
    // last goal.
    if (GetMoveCount() == 0) StartRoutine(WatchFinalMove());
}

Routine IngameStateManager::WatchFinalMove() {
    do {
        // Waits before the first look at the board, so that the final move has time to set its
        // drops going.
        co_await Seconds(FINAL_MOVE_POLL_SECONDS);
    } while (Board().isAnyDropState());
    CheckGameEnd();
}

Routine IngameStateManager::SetStartADMove() {
    for (int i = 0; i < AD_MOVES; ++i) {
        co_await Seconds(AD_MOVE_SECONDS);
        // Reads the counter afresh in each round, so a move spent meanwhile is not undone. From 20
        // the display climbs 21, 22, 23, and givenMoveCount stays as it was.
        Storage().moveCount.Set(GetMoveCount() + 1);
        Hud().SetMove(GetMoveCount());
    }
}

void IngameStateManager::SetGoalNum(int num) {
    remainGoalNum = num;
    goals = {};
    Hud().SetGoalNum(num);
}

IngameGoalCode IngameStateManager::GetGoalImageDic(std::string_view code) {
    const GoalKind* kind = FindGoalKind(code);
    // An unknown code gives a goal with neither obstacle nor colour instead of failing.
    if (!kind) return {};
    return {Sprite::Named(kind->sprite), kind->obstacle, kind->color};
}

void IngameStateManager::SetGoal(int idx, const std::string& code, int count) {
    // The second value fills shownCount, since count belongs to the base part and is set just
    // below. Both start equal; the position stays at its default until SetGoalPosition is called.
    // An index outside the slots throws.
    Goal& goal = goals.at(idx).emplace(Goal{GetGoalImageDic(code), count});
    goal.count = count;
    goal.code = code;
    Hud().SetGoal(idx, goal);
}

void IngameStateManager::SetGoalScore(int bronze, int silver, int gold) {
    goalScore = {bronze, silver, gold};
    GameGlobalData& globals = GameGlobalData::Get();
    globals.star_point_1 = bronze;
    globals.star_point_2 = silver;
    globals.star_point_3 = gold;
}

const IngameGoalCode* IngameStateManager::GetGoalCode(int idx) const {
    return goals.at(idx) ? &*goals[idx] : nullptr;
}

// Starts at the top tier and steps down while the score is short of it. With thresholds 100, 200
// and 300, a score of 250 fails the third, passes the second and gives 2; a score of 99 gives 0.
int IngameStateManager::GetCurrentTrophy() const {
    int trophy = static_cast<int>(goalScore.size());
    while (trophy > 0 && score < goalScore[trophy - 1]) --trophy;
    return trophy;
}

void IngameStateManager::CollectBlock(Ref<BlockBase> block) {
    if (!block) return;
    // Asked first, so an obstacle is never counted as a special or by its colour.
    if (block->IsObstacle()) return CollectObstacle(block->GetObstacle());
    block->IsSpecial() ? CollectSpecial(block->GetSpecial()) : CollectGeneral(block->GetColor());
}

void IngameStateManager::CollectObstacle(Obstacle type) {
    const Obstacle kind = GoalKindOf(type);
    const bool flies =
        kind == Obstacle::BRING_DOWN || kind == Obstacle::TOASTER || kind == Obstacle::DOME_PLATE;
    // For the kinds that fly, the number on display is left to TryCollectGoalCount, while the true
    // count falls at once.
    Collect(kind, BLOCK_COLOR_TYPE::NONE, !flies);
}

void IngameStateManager::CollectGeneral(BLOCK_COLOR_TYPE color) {
    Collect(Obstacle::NONE, color, false);
}

void IngameStateManager::CollectSpecial(SPECIAL_BLOCK_TYPE type) {
    Collect(GoalKindOf(type), BLOCK_COLOR_TYPE::NONE, true);
}

// The colour matters for plain blocks only.
void IngameStateManager::Collect(Obstacle obstacle, BLOCK_COLOR_TYPE color, bool showNow) {
    // Goes through all slots without stopping at a match, so two slots that want the same piece
    // both count it.
    for (int idx = 0; idx < MAX_GOALS; ++idx) {
        const std::optional<Goal>& goal = goals[idx];
        if (!goal || goal->obstacle != obstacle || (obstacle == Obstacle::NONE && goal->color != color))
            continue;
        // A count of 0 may still drop to -1, and from then on the slot is passed over here.
        if (goal->count >= 0) CountDown(idx, showNow);
    }
}

void IngameStateManager::CollectBlockCover(Obstacle type) {
    for (int idx = 0; idx < MAX_GOALS; ++idx) {
        if (goals[idx] && goals[idx]->obstacle == type) CountDown(idx, true);
    }
}

void IngameStateManager::CountDown(int idx, bool showNow) {
    Goal& goal = *goals[idx];
    // Only the step that lands exactly on 0 closes a goal: with two goals open, 1 to 0 leaves one,
    // and 0 to -1 changes nothing more. The test against 0 also keeps END_DECIDED from being
    // counted down.
    if (--goal.count == 0 && remainGoalNum > 0) --remainGoalNum;
    if (showNow) Hud().SetGoalCount(idx, goal.count);
    UpdateCollectGoals(goal.code, goal.count);
}

void IngameStateManager::AddJellyGoal() {
    for (int idx = 0; idx < MAX_GOALS; ++idx) {
        if (!goals[idx] || goals[idx]->obstacle != Obstacle::JELLY) continue;
        // Takes the number from the board instead of stepping it, so the goal can rise as well as
        // fall.
        goals[idx]->count = Board().GetJellyCount();
        Hud().SetGoalCount(idx, goals[idx]->count);
        UpdateCollectGoals(goals[idx]->code, goals[idx]->count);
    }
}

void IngameStateManager::UpdateCollectGoals(const std::string& code, int count) {
    ZezuVirurGlobalDataStorage::Instance()->collectGoals[code] = count;
}

void IngameStateManager::TryCollectGoalEffect(Ref<BlockBase> block) {
    if (!block || block->IsSpecial()) return;
    const Ref<TileBase> tile = Board().GetTile(block->GetCell());
    for (int idx = 0; idx < MAX_GOALS; ++idx) {
        const std::optional<Goal>& goal = goals[idx];
        // A goal that stands at 0 still draws a piece; only a count below 0 turns it away.
        if (!goal || goal->count < 0 || goal->obstacle == Obstacle::TOASTER) continue;
        if (goal->obstacle == block->GetObstacle() && goal->color == block->GetColor()) {
            tile->ShowCollectEffect(goal->code, goal->position, idx, false);
        } else if (goal->obstacle == Obstacle::BRING_DOWN &&
                   block->GetObstacle() == Obstacle::BRING_DOWN_2X2) {
            tile->ShowCollectEffect("bd2", goal->position, idx, true);
        }
    }
}

void IngameStateManager::TryCollectGoalCount(int idx) {
    // Lowers only the number on display. The count that decides the goal belongs to CountDown.
    if (goals.at(idx)) Hud().SetGoalCount(idx, --goals[idx]->shownCount);
}

int IngameStateManager::GetToasterGoalIndex() const {
    const auto goal = std::ranges::find_if(
        goals, [](const auto& each) { return each && each->obstacle == Obstacle::TOASTER; });
    // Slot 0 is also the answer when no toaster goal exists, which is why GetToasterGoalPosition
    // checks the slot again.
    return goal == goals.end() ? 0 : static_cast<int>(goal - goals.begin());
}

Vec2 IngameStateManager::GetToasterGoalPosition() const {
    const std::optional<Goal>& goal = goals[GetToasterGoalIndex()];
    return goal && goal->obstacle == Obstacle::TOASTER ? goal->position : Vec2();
}

}  // namespace solvanta
