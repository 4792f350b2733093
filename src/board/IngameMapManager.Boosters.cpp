/*
 * Puts the start boosters on the board and holds back those that find no room. SetStartItem places
 * them at once when the free cells suffice; otherwise they enter waitingBoosters, the free cells
 * are filled from its end, and startBoosterStack shows an icon for each one left.
 * HoldAndSetStartItem later waits for the board to settle and sends icons flying to free cells,
 * where LandStartItem places the booster or queues it again. The queue and the icon stack run in
 * the same order and lose their last entries together.
 */
#include "board/IngameMapManager.h"
#include "board/GAME_STATIC_VARS.h"
#include "board/effects/FxOneTryBooster.h"
#include "board/pieces/BlockBase.h"
#include "engine/audio/AudioController.h"
#include "engine/scene/Spawner.h"
#include "framework/sound/SoundCommon.h"

namespace solvanta {
namespace {

using Special = SPECIAL_BLOCK_TYPE;

constexpr double BOOSTER_POLL_SECONDS = 0.1;
constexpr float FLIGHT_SPEED = 10;  // Cells a second.

std::vector<Coordi> FreeCellsInRandomOrder(IngameMapManager& board) {
    std::vector<Coordi> cells;
    for (const Ref<BlockBase>& block : board.GetFreeBlocks()) cells.push_back(block->GetCell());
    board.GetRandom().Shuffle(cells);
    return cells;
}

}  // namespace

void IngameMapManager::SetStartItemPosition(Coordi cell, Special specialType) {
    fixedStartItem = {cell, specialType};
}

void IngameMapManager::SetStartItem(int rocket, int ufo, int tnt) {
    std::vector<Special> boosters(rocket, Special::ROCKET_HOR);
    boosters.insert(boosters.end(), tnt, Special::TNT);
    boosters.insert(boosters.end(), ufo, Special::UFO);

    // The fixed cell holds for one call only, as the exchange clears it. It counts only if the
    // cell has a block and a booster of that type is in the list; that booster then leaves the
    // list, so that it is not placed twice.
    if (const auto fixed = std::exchange(fixedStartItem, {}); fixed && GetBlock(fixed->first)) {
        if (const auto booster = std::ranges::find(boosters, fixed->second); booster != boosters.end()) {
            PlaceBooster(fixed->first, *booster);
            boosters.erase(booster);
        }
    }

    // One cell too few sends all the remaining boosters through the queue, not just the surplus,
    // so that UFOs get the free cells before rockets.
    if (GetFreeBlocks().size() < boosters.size()) {
        for (Special booster : boosters) QueueStartItem(booster);
        return SetStartItemQueue(true);
    }
    AudioController::Play(SoundCommon::INGAME_CREATE_SPECIAL);
    const std::vector<Coordi> cells = FreeCellsInRandomOrder(*this);
    for (size_t i = 0; i < boosters.size(); ++i) PlaceBooster(cells[i], boosters[i]);
    UpdateBlockImage(false);
}

void IngameMapManager::PlaceBooster(Coordi cell, Special specialType) {
    const char* name = specialType == Special::UFO   ? "UFOBlock"
                       : specialType == Special::TNT ? "TNTBlock"
                                                     : "RocketBlock";
    ReplaceBlock(cell, {name, BLOCK_COLOR_TYPE::RANDOM, ROCKET_LEVEL_RANDOM});
}

// UFOs leave the queue first, then TNT, then rockets.
void IngameMapManager::QueueStartItem(Special specialType) {
    waitingBoosters.insert(std::ranges::upper_bound(waitingBoosters, specialType), specialType);
}

Special IngameMapManager::GetNextQueuedStartItem() {
    if (waitingBoosters.empty()) return Special::NONE;
    const Special next = waitingBoosters.back();
    waitingBoosters.pop_back();
    return next;
}

// Shows an icon for each waiting booster that the free cells will not take.
void IngameMapManager::SetSpecialBlockOnTop(size_t freeCells) {
    for (const Ref<FxOneTryBooster>& icon : startBoosterStack) pool->Despawn(icon->Self());
    startBoosterStack.clear();
    // Boosters leave from the back, so the icons stand for the front of the list: with five
    // waiting and three free cells, i stops at 2 and the first two get icons.
    for (size_t i = 0; i + freeCells < waitingBoosters.size(); ++i) {
        const Ref<Object> icon = pool->Spawn("FX_OneTryIngame", ItemQueuePosition(), blockContainer);
        startBoosterStack.push_back(icon->Get<FxOneTryBooster>());
        startBoosterStack.back()->SetIcon(waitingBoosters[i]);
    }
}

void IngameMapManager::SetStartItemQueue(bool isFirst) {
    const std::vector<Coordi> cells = FreeCellsInRandomOrder(*this);
    if (isFirst) SetSpecialBlockOnTop(cells.size());

    for (size_t i = 0; i < cells.size() && HasQueuedStartItem(); ++i) {
        const Special booster = GetNextQueuedStartItem();
        if (isFirst) {
            SetNewStartItem(cells[i], booster);
            continue;
        }
        const Ref<FxOneTryBooster> icon = startBoosterStack.back();
        startBoosterStack.pop_back();
        ++flyingBoosters;
        icon->SetNewBoosterValues(cells[i], booster);
        icon->MoveToPosition(CellPosition(cells[i]), FLIGHT_SPEED);
    }
}

void IngameMapManager::HoldAndSetStartItem() {
    StartRoutine(SetItemAfterDrop());
}

// Taps are refused from here until the last booster has landed.
Routine IngameMapManager::SetItemAfterDrop() {
    IsSettingStartItem = true;
    while (!IsSettled()) co_await Seconds(BOOSTER_POLL_SECONDS);
    SetStartItemQueue(false);
    // When no icon is in flight, the flag clears at once; otherwise LandStartItem clears it as the
    // count reaches zero.
    IsSettingStartItem = flyingBoosters > 0;
}

void IngameMapManager::LandStartItem(Ref<FxOneTryBooster> icon, Coordi cell, Special specialType) {
    pool->Despawn(icon->Self());
    IsSettingStartItem = --flyingBoosters > 0;

    // The cell was chosen before the flight, so it is checked again. A refused booster returns to
    // its sorted place and the icons are rebuilt, which keeps them in step with the queue.
    const Ref<BlockBase> block = GetBlock(cell);
    if (block && block->IsFreePlain()) return SetNewStartItem(cell, specialType);
    QueueStartItem(specialType);
    SetSpecialBlockOnTop(0);
}

void IngameMapManager::SetNewStartItem(Coordi cell, Special specialType) {
    if (specialType == Special::NONE || specialType == Special::ROCKET_VER) return;
    AudioController::Play(SoundCommon::START_BOOSTER);
    PlaceBooster(cell, specialType);
    UpdateClusterAndHint();
}

}  // namespace solvanta
