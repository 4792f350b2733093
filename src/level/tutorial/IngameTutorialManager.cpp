/*
 * Leads the player through a level's tutorial, one step at a time. CheckTutorial loads the steps
 * in order; ShowNextTutorial clears the marks of the step before and starts RunStep, which locks
 * touch, waits for the board to rest and then shows the step through the overlay. current_index
 * holds it together: at 0 no tutorial runs, otherwise it is one more than the step's place in
 * current_tutorials. After the last step, or once the level is decided, Finish resets the state
 * and runs the caller's action.
 */
#include "level/tutorial/IngameTutorialManager.h"

#include <charconv>
#include <map>

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "data/DataManager.h"
#include "engine/assets/Binder.h"
#include "level/IngameStateManager.h"
#include "level/IngameTouchManager.h"
#include "level/hud/IngameUIManager.h"
#include "level/tutorial/TutorialOverlay.h"

namespace solvanta {
namespace {

constexpr double POLL_SECONDS = 0.1;
constexpr int ARROW_MARK = 10;  // Added to both numbers of a cell, it asks for the arrow and not the finger.

// A number that is not listed falls through to the shuffle.
ITEM_TYPE ItemOf(int item_id) {
    switch (item_id) {
        case 2: return ITEM_TYPE::PUNCH_GUN;
        case 3: return ITEM_TYPE::DART_HOR;
        case 4: return ITEM_TYPE::DART_VER;
        default: return ITEM_TYPE::SHUFFLE;
    }
}

// "3_4"
std::optional<Coordi> ParseCell(std::string_view text) {
    const auto read = [](std::string_view digits, int& number) {
        return std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc();
    };
    const size_t split = text.find('_');
    Coordi cell;
    // The column is read from the whole text, since from_chars stops at the first character that
    // is no digit: "3_4" gives 3, then 4 from the rest. An empty field has no underscore and gives
    // no cell.
    if (split == text.npos || !read(text, cell.col) || !read(text.substr(split + 1), cell.row))
        return std::nullopt;
    return cell;
}

// "3_4^3_5"
std::vector<Coordi> ParseCells(std::string_view text) {
    std::vector<Coordi> cells;
    for (size_t start = 0; start < text.size();) {
        // The last entry has no '^' after it, so the end is capped at the size of the text; start
        // then moves past it and ends the loop. In "3_4^3_5" the entries span 0 to 3 and 4 to 7.
        // An entry that does not parse is left out and the rest still count.
        const size_t end = std::min(text.find('^', start), text.size());
        if (const std::optional<Coordi> cell = ParseCell(text.substr(start, end - start)))
            cells.push_back(*cell);
        start = end + 1;
    }
    return cells;
}

// Such a cell would lie under the tap-to-continue box.
bool IsAtMidHeight(Coordi cell) {
    return cell.col >= 2 && cell.col <= 6 && cell.row == 5;
}

}  // namespace

void IngameTutorialManager::Bind(Binder& bind) {
    bind.Field("overlay", overlay);
    bind.Handler("ClickTutorialItem", &IngameTutorialManager::ClickTutorialItem);
}

// Of two rows with one order the later holds, and a gap in the orders is skipped.
int IngameTutorialManager::CheckTutorial() {
    std::map<int, TutorialIngameData> byOrder;
    for (const TutorialIngameData& row :
         DataManager::GameInfo().GetTargetTutorials(DataManager::UserInfo().GetCurrentGameLevel())) {
        byOrder[row.order] = row;
    }
    current_index = 0;
    current_tutorials.clear();
    // A map is walked in ascending order, so rows with the orders 5, 1, 2 and 2 become three
    // steps: 1, 2, 5.
    for (const auto& [order, row] : byOrder) current_tutorials.push_back(row);
    return static_cast<int>(current_tutorials.size());
}

void IngameTutorialManager::ShowNextTutorial(Action<> newOnCompleted) {
    // A call without an action keeps the one given earlier, so later steps need not pass it again.
    if (newOnCompleted) onCompleted = newOnCompleted;
    if (IsTutorialState()) {
        // Must come before current_index moves on, because Step() still has to name the step that
        // is ending.
        ResetCoordination();
        if (Step().is_action) isItemUseStep = false;  // The item is spent; later steps are plain taps again.
    }
    // Also true when there are no steps at all, 0 against 0: the action then runs at once.
    if (current_index == std::ssize(current_tutorials)) return Finish();
    ++current_index;
    StartRoutine(RunStep());
}

void IngameTutorialManager::Finish() {
    isItemUseStep = touchLock = false;
    overlay->Hide();
    // Cleared before the action runs, so that the action already finds no tutorial in progress.
    current_index = 0;
    onCompleted();
}

Routine IngameTutorialManager::RunStep() {
    touchLock = true;
    Touch().Lock();
    // When there is nothing to wait for, the old panel stays up until the next step replaces it,
    // with no gap between them.
    if (Step().start_delay > 0 || !Board().IsAtRest()) overlay->Hide();
    co_await Seconds(Step().start_delay);
    // A block that is still to fall would take its highlight away with it.
    while (!Board().IsAtRest()) co_await Seconds(POLL_SECONDS);

    // The tutorial's own moves may have decided the level.
    if (State().GetGameState() != IngameStateManager::GAME_STATE::START || State().GetMoveCount() == 0)
        co_return Finish();
    touchLock = false;
    Touch().Unlock();
    ShowStep(Step());
}

void IngameTutorialManager::ShowStep(const TutorialIngameData& step) {
    overlay->Show(step);
    if (const std::optional<Coordi> cell = ParseCell(step.finger_position)) {
        // "13_14" puts the arrow on 3_4, while "3_4" puts the finger there. Only the first number
        // is tested, but the mark is taken off both.
        cell->col >= ARROW_MARK ? overlay->PointArrow(*cell + Coordi{-ARROW_MARK, -ARROW_MARK})
                                : overlay->PointFinger(*cell);
    }
    if (const std::optional<Coordi> cell = ParseCell(step.booster_position))
        Board().SetTutorialSpecialBlockPosition(*cell);
    if (step.item_id != 0) {
        ShowTutorialItem(step.item_id);
        touch_positions.clear();  // The cells of an earlier step would lead past the item.
    }
    if (!step.coordination.empty()) SetCoordination(step);
    // Comes after the item's clear, so an item step can still name cells of its own. An empty
    // field leaves the earlier cells in force.
    if (!step.touch_position.empty()) touch_positions = ParseCells(step.touch_position);
}

void IngameTutorialManager::SetCoordination(const TutorialIngameData& step) {
    const std::vector<Coordi> cells = ParseCells(step.coordination);
    for (Coordi cell : cells) Board().SetTutorialCoordination(cell);
    // Called with false as well, so that each step with marked cells decides afresh. A cell 4_5
    // lowers the box, 4_6 does not; a step that waits for an action never does.
    overlay->LowerTapBox(!step.is_action && std::ranges::any_of(cells, IsAtMidHeight));
}

void IngameTutorialManager::ResetCoordination() {
    for (Coordi cell : ParseCells(Step().coordination)) Board().ResetTutorialCoordination(cell);
}

bool IngameTutorialManager::IsTouchPossible(Coordi cell) const {
    // While a step is still waiting to be shown, IsAnyTouchState is false and only the listed
    // cells pass.
    return !IsTutorialState() || IsAnyTouchState() || std::ranges::count(touch_positions, cell) > 0;
}

void IngameTutorialManager::ShowTutorialItem(int item_id) {
    overlay->PointAtItem(ItemOf(item_id));
    Hud().ShowTutorialItem(static_cast<int>(ItemOf(item_id)));
}

void IngameTutorialManager::ClickTutorialItem(int item_id) {
    overlay->PointAtItem(ITEM_TYPE::NONE);
    freeItem = ItemOf(item_id);
    State().TutorialSelectItem(freeItem);
    ShowNextTutorial();
    // Set after ShowNextTutorial, which clears the flag when an action step ends. If that was the
    // last step, no tutorial runs any more and the flag stays false.
    isItemUseStep = IsTutorialState();
}

SOLVANTA_COMPONENT(IngameTutorialManager);

}  // namespace solvanta
