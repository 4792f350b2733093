/*
 * Runs the gravity pass over the board. PangBlocks walks the columns and hands their blocks,
 * bottom up, to ResolveBlock, which removes a block, strips its cover or lets it settle through
 * Column; the column is then refilled from above. Pieces of two by two cells span two columns, so
 * they stay pinned during that walk and are lowered once all columns are done. Refreshing the
 * images and the turn comes after both steps and is skipped while a match is still running.
 */
#include "board/IngameMapManager.h"
#include "board/GAME_STATIC_VARS.h"
#include "board/Managers.h"
#include "board/obstacles/BringDownBlock.h"
#include "board/tiles/BlockCoverBase.h"
#include "engine/scene/Spawner.h"
#include "level/IngameStateManager.h"
#include "level/match/IngameMatchManager.h"

namespace solvanta {
namespace {

using Obstacle = OBSTACLE_BLOCK_TYPE;

constexpr int FIRST_REFILL_ROW = 11;

// Cans and big pumpkins count themselves, and a big bring-down piece counts once.
void CountForGoals(Ref<BlockBase> block) {
    const Obstacle obstacle = block->GetObstacle();
    if (obstacle == Obstacle::CAN || obstacle == Obstacle::PUMPKIN_2X2 || !block->isLeftBottom()) return;
    State().CollectBlock(block);
}

}  // namespace

// Compacts one column as its blocks are handed to it from the bottom up.
class IngameMapManager::Column {
public:
    Column(IngameMapManager& board, int x, int firstRow) : board(board), slot{x, firstRow} {}

    // Nothing passes a pinned block, so the empty tiles below it stay empty.
    void Pin(const BlockBase& block) { slot.row = block.GetY() + 1; }

    // Lets the block fall to the lowest free tile, if it can fall. True when it moves.
    bool Settle(Ref<BlockBase> block) {
        if (!block->CanDropableType() || block->GetBlockState() == BLOCK_STATE_TYPE::READY_TO_PANG ||
            block->HasHardCover() || block->GetObstacle() == Obstacle::BRING_DOWN_2X2) {
            Pin(*block);
            return false;
        }
        // TakeSlot skips cells without a tile: with the slot at row 2, a hole there and a block at
        // row 4, the block goes to row 3. The slot moves on even when the block stays where it is.
        const Coordi target = TakeSlot();
        if (target == block->GetCell()) return false;
        board.SetNewBlock(target, board.PopBlock(block->GetCell()));
        return true;
    }

    void Refill(RefillSupply::Allowance allowance) {
        Coordi start{slot.col, FIRST_REFILL_ROW};
        // Every new block starts one row above the one before, so three free tiles are filled from
        // rows 11, 12 and 13.
        for (Coordi target = TakeSlot(); target.OnBoard(); target = TakeSlot(), ++start.row) {
            const std::string code = board.supply.NextCode(target.col, allowance, board.random);
            board.SetNewBlock(target, board.SpawnIncomingBlock(board.codeDic.at(code), CellPosition(start)));
        }
    }

private:
    // Off the board when the column is full.
    Coordi TakeSlot() {
        while (slot.OnBoard() && !board.IsTileExist(slot)) ++slot.row;
        return {slot.col, slot.row++};
    }

    IngameMapManager& board;
    Coordi slot;
};

void IngameMapManager::PangBlocks(bool isMoveCount) {
    for (int x = 0; x < BOARD_SIZE; ++x) {
        Column column(*this, x, 0);
        for (int y = 0; y < BOARD_SIZE; ++y) {
            // A block moves to row y or lower, so the scan does not meet it twice.
            if (const Ref<BlockBase> block = GetBlock({x, y})) ResolveBlock(column, block);
        }
        column.Refill(RefillSupply::Allowance::Respect);
    }
    SetBlocksByBringDown2x2();

    if (!Match().IsBusy()) UpdateBlockImage(isMoveCount);
    if (HasQueuedStartItem() && !IsSettingStartItem) HoldAndSetStartItem();
}

void IngameMapManager::ResolveBlock(Column& column, Ref<BlockBase> block) {
    using enum BLOCK_STATE_TYPE;
    const Coordi cell = block->GetCell();
    const BLOCK_STATE_TYPE state = block->GetBlockState();
    block->SetClusterCheckID(BlockBase::UNVISITED);

    // A popped block does not go through Settle, so the slot stays and the next block falls into
    // the gap.
    if (state == PANG || state == PANG_WITHOUT_SCORE) {
        CountForGoals(block);
        block->Pang();
        PopBlock(cell);
        if (!block->IsBringDown()) BreakSoftCover(cell);
    } else if (state == COVER_PANG && block->TryCoverPang()) {
        // BreakCover leaves a hard cover on the board, so this branch pops and despawns it itself.
        // The cover has to be off before Settle, which pins a block under a hard cover.
        const Ref<BlockCoverBase> ice = PopBlockCover(cell);
        BreakCover(ice);
        pool->Despawn(ice->Self());
        const bool falls = column.Settle(block);
        if (!falls && block->GetObstacle() == Obstacle::BRING_DOWN)
            block.As<BringDownBlock>()->CheckPangAfterCoverPang();
    } else if (state == OBSTACLE_PANG && block.As<ObstacleBlock>()->TryObstaclePang()) {
        CountForGoals(block);
        // AdvanceTurn reads this flag and lets no jelly grow in that turn.
        removeJellyThisTurn |= block->GetObstacle() == Obstacle::JELLY;
        if (block->GetObstacle() == Obstacle::TOASTER) return column.Pin(*block);  // It only made a toast.
        block->Pang();
        PopBlock(cell);
    } else {
        // Also reached when TryCoverPang or TryObstaclePang answers false: the block survives and
        // falls as usual.
        column.Settle(block);
    }
}

// The lowest pieces go first, so that those above can follow them down.
void IngameMapManager::SetBlocksByBringDown2x2() {
    std::vector<Ref<BlockBase>> bases = GetBlocks();
    // The parts of a piece are separate blocks, and keeping the left bottom one moves the piece
    // once.
    std::erase_if(bases, [](const Ref<BlockBase>& block) {
        return block->GetObstacle() != Obstacle::BRING_DOWN_2X2 || !block->isLeftBottom();
    });
    std::ranges::stable_sort(bases, {}, [](const Ref<BlockBase>& base) { return base->GetY(); });

    for (const Ref<BlockBase>& base : bases) {
        const Coordi from = base->GetCell();
        const Coordi to{from.col, GetDestinationYBringDown2x2(from)};
        if (to == from) continue;
        // A drop of one row puts the upper parts where the lower ones were, so PART_OFFSETS has to
        // list the lower parts first.
        for (Coordi part : PART_OFFSETS) SetNewBlock(to + part, PopBlock(from + part));

        for (int x : {to.col, to.col + 1}) {
            // Settling starts just above the new top of the piece: after a fall from row 4 to row
            // 2, that is row 4. Another big piece higher up is pinned here, which keeps the gap
            // below it open for its own turn.
            Column column(*this, x, to.row + 2);
            for (int y = to.row + 2; y < BOARD_SIZE; ++y) {
                if (const Ref<BlockBase> block = GetBlock({x, y})) column.Settle(block);
            }
            column.Refill(RefillSupply::Allowance::Ignore);
        }
    }
}

int IngameMapManager::GetDestinationYBringDown2x2(Coordi base) const {
    // A column can pass a hole in the board only where two empty tiles lie below it.
    const auto lowestRow = [&](int x) {
        int lowest = base.row;
        int run = 0;
        for (int y = base.row - 1; y >= 0 && !GetBlock({x, y}); --y) {
            // From base row 5, with an empty tile at 4, a hole at 3 and empty tiles at 2 and 1,
            // lowest becomes 4, stays 4 at row 2 and jumps to 1. A block in row 1 would leave it
            // at 4.
            run = IsTileExist({x, y}) ? run + 1 : 0;
            if (run >= 2 || (run == 1 && y == lowest - 1)) lowest = y;
        }
        return lowest;
    };
    const auto fits = [&](int y) {
        return std::ranges::all_of(PART_OFFSETS, [&](Coordi part) {
            return IsTileExist(Coordi{base.col, y} + part);
        });
    };

    // The column that stops the piece sooner decides. The row then rises while some part would lie
    // over a hole, and reaching base.row means the piece stays put.
    int row = std::max(lowestRow(base.col), lowestRow(base.col + 1));
    while (row < base.row && !fits(row)) ++row;
    return row;
}

}  // namespace solvanta
