/*
 * Keeps a tile's block and cover in step with its cell, grows jelly into it and decides what a tap
 * does. The setters go through SwapBlock, which tells the block its cell before the tile stores
 * it. A tap passes the tutorial's checks first, then goes either to the block or to the selected
 * item.
 */
#include "board/tiles/TileBase.h"

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/obstacles/JellyBlock.h"
#include "engine/assets/Binder.h"
#include "level/IngameStateManager.h"
#include "level/tutorial/IngameTutorialManager.h"
#include "levelflow/items/ItemUsePopup.h"

namespace solvanta {
namespace {

constexpr double POLL_SECONDS = 0.1;

}  // namespace

void TileBase::SwapBlock(Ref<BlockBase> newBlock) {
    if (newBlock) newBlock->SetXY(cell);
    block = newBlock;
}

void TileBase::SetIdleBlock(Ref<BlockBase> newBlock) {
    // SwapBlock accepts null and empties the tile, but here the block is used right after, so it
    // must exist.
    SwapBlock(newBlock);
    block->SetBlockState(BLOCK_STATE_TYPE::IDLE);
}

void TileBase::SetNewBlock(Ref<BlockBase> newBlock) {
    SwapBlock(newBlock);
    // PangCombo of the specials acts only in READY_TO_PANG, so overwriting that state would cancel
    // a pending blast.
    if (block->GetBlockState() != BLOCK_STATE_TYPE::READY_TO_PANG)
        block->SetBlockState(BLOCK_STATE_TYPE::DROP);
}

void TileBase::SetBlockCover(Ref<BlockCoverBase> cover) {
    blockCover = cover;
    cover->SetXY(cell);
    cover->SetSortingOrder(cell.row);
}

void TileBase::SetNewJellyBlock(Ref<JellyBlock> jelly) {
    jelly->SetXY(cell);
    jelly->SetBlockState(BLOCK_STATE_TYPE::IDLE);
    StartRoutine(GrowJelly(jelly));
}

Routine TileBase::GrowJelly(Ref<JellyBlock> jelly) {
    // Noted before the loop, which ends only once nothing is falling here.
    const bool waits = block && block->IsFalling();
    while (block && block->IsFalling()) co_await Seconds(POLL_SECONDS);

    // The column may have shifted meanwhile, and jelly must not swallow a piece that is a goal.
    if (block && block->IsObstacle()) {
        jelly->Despawn();
        Board().SetJellyFxTime(false);
        co_return;
    }
    // The tile already holds the jelly when Increase runs, and Increase receives the former block,
    // or null if the tile was empty.
    jelly->Increase(std::exchange(block, jelly));
    // After a wait the board changed later than its caller could account for, so clusters and
    // hints are worked out again.
    if (waits) Board().UpdateClusterAndHint();
}

bool TileBase::TryMove() {
    if (!block) return false;
    const ITEM_TYPE item = State().GetSelectedItem();
    if (Tutorial().IsTutorialState()) {
        if (!Tutorial().IsTouchPossible(cell)) return false;
        if (Tutorial().IsItemTutorial()) {
            // An item tutorial uses the item whatever the block's state, and this is the one item
            // use that counts as a move.
            State().UseItem(item, cell, true);
            return true;
        }
    }
    if (!block->IsIdle()) return false;
    if (item == ITEM_TYPE::NONE) return block->ClickBlock();

    // A refused item is cancelled rather than used: the block takes none, or a shuffle was aimed
    // at an obstacle.
    if (!block->TakesItems() || (item == ITEM_TYPE::SHUFFLE && block->IsObstacle())) {
        ItemUsePopup::Instance()->CancelItem();
    } else {
        State().UseItem(item, cell, Tutorial().IsItemFreeLevel(item));
        ItemUsePopup::Instance()->Close();
    }
    return false;
}

SOLVANTA_COMPONENT(TileBase);

}  // namespace solvanta
