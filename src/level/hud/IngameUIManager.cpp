/*
 * Fills the level's display on request: texts, goal slots, item buttons and the shuffle banner.
 * SetGoalNum has to run before SetGoal and SetGoalCount, because it picks the panel whose slots
 * they index; until then the slot list is empty and both do nothing. Item ids reach their buttons
 * through ItemSlot. The banner runs as a routine behind a flag.
 */
#include "level/hud/IngameUIManager.h"

#include "board/Managers.h"
#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"
#include "level/IngameStateManager.h"
#include "level/hud/UIBottomItem.h"
#include "level/hud/UIGoalSlot.h"
#include "level/items/ItemStock.h"

namespace solvanta {
namespace {

constexpr double BANNER_DELAY = 0.1;
constexpr double BANNER_SECONDS = 1;
constexpr float BANNER_SLIDE_SECONDS = 0.3f;
constexpr float BANNER_TRAVEL = 1000;

}  // namespace

void IngameUIManager::Bind(Binder& bind) {
    bind.Field("textLevel", textLevel);
    bind.Field("textMove", textMove);
    bind.Field("objGoals", objGoals);
    bind.Field("uiBot", uiBot);
    bind.Field("uiOption", uiOption);
    bind.Field("objItems", uiBottomItems);
    bind.Field("objShuffleText", objShuffleText);
    bind.Field("btnTempClear", btnTempClear);
    bind.Field("btnTempFail", btnTempFail);
}

void IngameUIManager::Start() {
    for (size_t slot = 0; slot < ALL_ITEMS.size(); ++slot) {
        // The bar needs a button for each entry of ALL_ITEMS, since at() throws past the end.
        const ItemStock stock = ItemStock::Of(ALL_ITEMS[slot]);
        stock.isLocked ? uiBottomItems.at(slot)->ShowLock(stock.unlockLevel)
                       : uiBottomItems.at(slot)->ShowCount(stock.count);
    }
}

void IngameUIManager::SetLevel(int level) {
    textLevel->SetText(fmt::format("Level {}", level));
}

void IngameUIManager::SetMove(int move) {
    textMove->SetNumber(move);
    textMove->Self().SetActive(true);
}

// num must lie between 1 and the number of panels; 3 shows the panel at index 2 and hides the
// rest.
void IngameUIManager::SetGoalNum(int num) {
    for (int i = 0; i < std::ssize(objGoals); ++i) objGoals[i]->SetActive(i + 1 == num);
    goalSlots = objGoals.at(num - 1)->GetAllInChildren<UIGoalSlot>();
}

// A goal string without its last '/' has one goal more than the panel has slots.
void IngameUIManager::SetGoal(int idx, const IngameGoalCode& goal) {
    if (idx >= std::ssize(goalSlots)) return;
    goalSlots[idx]->SetGoal(goal.sprite, goal.count);
    State().SetGoalPosition(idx, goalSlots[idx]->IconPosition());
}

void IngameUIManager::SetGoalCount(int idx, int count) {
    if (idx < std::ssize(goalSlots) && count >= 0)
        goalSlots[idx]->SetCount(count, SoundCommon::INGAME_COLLECT_DONE);
}

void IngameUIManager::UpdateItemCount(int type) {
    const int slot = ItemSlot(type);
    if (slot >= 0) uiBottomItems.at(slot)->ShowCount(ItemStock::Of(ALL_ITEMS[slot]).count);
}

// An id without a slot falls back to the last button of the bar.
void IngameUIManager::ShowTutorialItem(int item_id) {
    ShowBotUI(true);
    (ItemSlot(item_id) >= 0 ? uiBottomItems.at(ItemSlot(item_id)) : uiBottomItems.back())->ShowFree();
}

// A request that comes while the banner is moving is dropped, so two routines never pull at the
// same object.
void IngameUIManager::DoShuffle() {
    if (!isShuffleTextMoving) StartRoutine(MoveShuffleText());
}

Routine IngameUIManager::MoveShuffleText() {
    isShuffleTextMoving = true;
    co_await Seconds(BANNER_DELAY);

    // The last run left the banner at the right, so each run puts it back at the left.
    objShuffleText->position = {-BANNER_TRAVEL, 0};
    objShuffleText->alpha = 0;
    objShuffleText->SetActive(true);
    tween::MoveX(objShuffleText, 0, BANNER_SLIDE_SECONDS).SetEase(Ease::InCirc);
    tween::Fade(objShuffleText, 1, BANNER_SLIDE_SECONDS);
    AudioController::Play(SoundCommon::SHUFFLE_TIME);
    // This second includes the 0.3 s slide in, which leaves about 0.7 s at rest.
    co_await Seconds(BANNER_SECONDS);

    tween::MoveX(objShuffleText, BANNER_TRAVEL, BANNER_SLIDE_SECONDS).SetEase(Ease::OutCirc);
    tween::Fade(objShuffleText, 0, BANNER_SLIDE_SECONDS);
    co_await Seconds(BANNER_SLIDE_SECONDS);

    objShuffleText->SetActive(false);
    isShuffleTextMoving = false;
}

SOLVANTA_COMPONENT(IngameUIManager);

}  // namespace solvanta
