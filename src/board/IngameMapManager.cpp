/*
 * Holds the basic operations on the board that the other parts of the class build on. Blocks and
 * covers are reached through the tile they lie on, and a cell off the board or without a tile
 * gives null, so most callers need no check of their own. Blocks are spawned from the pool,
 * refills start under a masked container, and LateUpdate moves them out of it when they are inside
 * the board. The rest breaks covers and raises or points at cells for items and the tutorial.
 */
#include "board/IngameMapManager.h"

#include "board/GAME_STATIC_VARS.h"
#include "board/Managers.h"
#include "board/pieces/BlockBase.h"
#include "board/tiles/BlockCoverBase.h"
#include "board/tiles/BoardFrame.h"
#include "board/tiles/TileBase.h"
#include "engine/assets/Binder.h"
#include "engine/scene/Spawner.h"
#include "level/IngameStateManager.h"
#include "level/match/IngameMatchManager.h"

namespace solvanta {
namespace {

// From a cell's centre, in cells.
constexpr Vec2 FINGER_OFFSET{0.28f, -0.68f};
constexpr Vec2 ARROW_OFFSET{-0.27f, -1.25f};

}  // namespace

void IngameMapManager::Bind(Binder& bind) {
    bind.Field("pool", pool);
    bind.Field("frame", frame);
    bind.Field("backgroundTileContainer", backgroundTileContainer);
    bind.Field("blockContainer", blockContainer);
    bind.Field("incomingContainer", incomingContainer);
    bind.Field("blockCoverContainer", blockCoverContainer);
}

// The bounds are tested before the index is used, so neighbours of an edge cell can be passed in
// freely. Null also stands for a hole in the board.
Ref<TileBase> IngameMapManager::GetTile(Coordi cell) const {
    return cell.OnBoard() ? tiles[cell.Index()] : nullptr;
}

Ref<TileBase> IngameMapManager::GetTileAt(Vec2 screenPoint) const {
    for (const Ref<TileBase>& tile : tiles) {
        if (tile && tile->Self().WorldRect().Contains(screenPoint)) return tile;
    }
    return {};
}

Ref<BlockBase> IngameMapManager::GetBlock(Coordi cell) const {
    const Ref<TileBase> tile = GetTile(cell);
    return tile ? tile->GetBlock() : nullptr;
}

Ref<BlockCoverBase> IngameMapManager::GetBlockCover(Coordi cell) const {
    const Ref<TileBase> tile = GetTile(cell);
    return tile ? tile->GetBlockCover() : nullptr;
}

// Takes the block off its tile but does not end it. The caller has to place it elsewhere or finish
// it with Pang or Despawn, or it stays in the scene without a cell.
Ref<BlockBase> IngameMapManager::PopBlock(Coordi cell) {
    const Ref<TileBase> tile = GetTile(cell);
    return tile ? tile->PopBlock() : nullptr;
}

Ref<BlockCoverBase> IngameMapManager::PopBlockCover(Coordi cell) {
    const Ref<TileBase> tile = GetTile(cell);
    return tile ? tile->PopBlockCover() : nullptr;
}

void IngameMapManager::SetIdleBlock(Coordi cell, Ref<BlockBase> block) {
    if (const Ref<TileBase> tile = GetTile(cell)) tile->SetIdleBlock(block);
}

// Gravity uses this for blocks that have to travel to the cell, while SetIdleBlock serves blocks
// placed at rest. Both do nothing where there is no tile.
void IngameMapManager::SetNewBlock(Coordi cell, Ref<BlockBase> block) {
    if (const Ref<TileBase> tile = GetTile(cell)) tile->SetNewBlock(block);
}

void IngameMapManager::SwapBlock(Coordi first, Coordi second) {
    // Kept before the first tile is overwritten, or the second would get its own block back. Both
    // cells must have tiles.
    const Ref<BlockBase> fromFirst = GetBlock(first);
    GetTile(first)->SwapBlock(GetBlock(second));
    GetTile(second)->SwapBlock(fromFirst);
}

// Returns a separate list, so callers can pop or replace blocks on the board while they loop over
// it.
std::vector<Ref<BlockBase>> IngameMapManager::GetBlocks() const {
    std::vector<Ref<BlockBase>> blocks;
    blocks.reserve(tiles.size());
    for (const Ref<TileBase>& tile : tiles) {
        if (tile && !tile->IsEmpty()) blocks.push_back(tile->GetBlock());
    }
    return blocks;
}

std::vector<Ref<BlockBase>> IngameMapManager::GetFreeBlocks() const {
    std::vector<Ref<BlockBase>> blocks = GetBlocks();
    std::erase_if(blocks, [](const Ref<BlockBase>& block) { return !block->IsFreePlain(); });
    return blocks;
}

bool IngameMapManager::isAnyDropState() const {
    return std::ranges::any_of(GetBlocks(), [](const Ref<BlockBase>& block) { return block->IsFalling(); });
}

bool IngameMapManager::IsSettled() const {
    // An obstacle may rest with hits that only the next gravity pass takes off it.
    return !Match().IsBusy() && std::ranges::all_of(GetBlocks(), [](const Ref<BlockBase>& block) {
        return (block->IsIdle() || block->GetBlockState() == BLOCK_STATE_TYPE::OBSTACLE_PANG) &&
               !block->IsAboutToBeCollected();
    });
}

Spawner& IngameMapManager::Pool() const {
    return *pool;
}

// The new block is in the scene but not yet on a tile, and the caller has to place it.
Ref<BlockBase> IngameMapManager::SpawnBlock(const IngameMapCode& code, Vec2 position) {
    const Ref<BlockBase> block = pool->Spawn(code.name, position, blockContainer)->Get<BlockBase>();
    block->SetData(code.color, code.level);
    return block;
}

Ref<BlockBase> IngameMapManager::SpawnIncomingBlock(const IngameMapCode& code, Vec2 position) {
    const Ref<BlockBase> block = SpawnBlock(code, position);
    block->Self().SetParent(incomingContainer);
    return block;
}

// Once inside, a block leaves the mask, which would cut its glow and effects at the top row.
void IngameMapManager::LateUpdate() {
    constexpr float SLACK = 0.5f;
    if (!incomingContainer || incomingContainer->ChildCount() == 0) return;
    for (const Ref<BlockBase>& block : incomingContainer->GetAllInChildren<BlockBase>()) {
        // Compares the upper edge of the block with that of the board. With cells of 80 and
        // boardTop at 400, a block leaves the mask once its centre is at 360.5 or lower.
        if (block->Self().position.y + CELL_PIXELS / 2 <= boardTop + SLACK)
            block->Self().SetParentKeepingPlace(blockContainer);
    }
}

bool IngameMapManager::IsIncoming(const BlockBase& block) const {
    return incomingContainer && block.Self().Parent() == incomingContainer;
}

// The old block leaves first, so that a UFO of any colour chooses among those that stay.
Ref<BlockBase> IngameMapManager::ReplaceBlock(Coordi cell, const IngameMapCode& code) {
    if (const Ref<BlockBase> old = PopBlock(cell)) old->Despawn();
    const Ref<BlockBase> block = SpawnBlock(code, CellPosition(cell));
    SetIdleBlock(cell, block);
    return block;
}

void IngameMapManager::BreakCover(Ref<BlockCoverBase> cover) {
    if (!cover) return;
    cover->PangBlockCoverFX();
    // A hard cover stays after this call and comes here again when ResolveBlock takes it off, so
    // the goal is counted only when MarkCollected agrees.
    if (cover->MarkCollected()) State().CollectBlockCover(cover->GetObstacle());
    // A hard cover is left for the gravity pass to remove, while a soft one goes at once.
    if (cover->IsHardCover()) return;
    PopBlockCover(cover->GetCell());
    pool->Despawn(cover->Self());
}

void IngameMapManager::BreakSoftCover(Coordi cell) {
    const Ref<BlockCoverBase> cover = GetBlockCover(cell);
    if (cover && !cover->IsHardCover()) BreakCover(cover);
}

void IngameMapManager::SetBlocksOrderUp(ITEM_TYPE item) {
    for (const Ref<BlockBase>& block : GetBlocks()) {
        // Blocks that the item cannot use are lowered in the same pass, so nothing stays raised
        // from an item chosen before.
        SetHighlight(block->GetCell(),
                     item == ITEM_TYPE::SHUFFLE ? block->IsFreePlain() : block->TakesItems());
    }
}

void IngameMapManager::SetBlocksOrderOriginal() {
    // Goes over all cells and not just the blocks, so that a cover on an empty tile is lowered
    // too.
    for (Coordi cell : ALL_CELLS) SetHighlight(cell, false);
}

void IngameMapManager::SetTutorialCoordination(Coordi cell) {
    if (GetBlock(cell)) SetHighlight(cell, true);
}

void IngameMapManager::ResetTutorialCoordination(Coordi cell) {
    SetHighlight(cell, false);
}

void IngameMapManager::SetHighlight(Coordi cell, bool raised) {
    // The block and its cover change together, since a raised block would otherwise be drawn apart
    // from the cover that lies on it.
    if (const Ref<BlockBase> block = GetBlock(cell))
        raised ? block->SetBlockOrderUp() : block->SetBlockOrderOriginal();
    if (const Ref<BlockCoverBase> cover = GetBlockCover(cell)) {
        raised ? cover->SetBlockCoverOrderUp() : cover->SetBlockCoverOrderOriginal();
    }
}

void IngameMapManager::SetTutorialFinger(Coordi cell, Ref<Object> finger) {
    PointAt(cell, finger, FINGER_OFFSET);
}

void IngameMapManager::SetTutorialArrow(Coordi cell, Ref<Object> arrow) {
    PointAt(cell, arrow, ARROW_OFFSET);
}

void IngameMapManager::PointAt(Coordi cell, Ref<Object> pointer, Vec2 offset) {
    if (!IsTileExist(cell)) return;
    pointer->SetParent(GetTile(cell)->Self());
    // The tile is the parent by now, so the position counts from its centre. With cells of 100,
    // the finger's offset becomes 28 to the right and 68 down.
    pointer->position = offset * CELL_PIXELS;
}

void IngameMapManager::SetToasterFxTime(bool isAdd) {
    // The count stops at zero, so a removal without a matching add gives 0 and not -1, and the
    // next add still counts as 1.
    toasterFXCount = std::max(toasterFXCount + (isAdd ? 1 : -1), 0);
}

SOLVANTA_COMPONENT(IngameMapManager);

}  // namespace solvanta
