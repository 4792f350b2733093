// One cell of the board. It holds a block and a cover, takes the tap, and plays the effects of pieces that
// break on it, which outlast the pieces themselves.
#pragma once

#include <string>

#include "board/pieces/BlockBase.h"
#include "board/tiles/BlockCoverBase.h"

namespace solvanta {

class JellyBlock;

class TileBase : public Component {
public:
    void SetXY(Coordi newCell) { cell = newCell; }
    Coordi GetCell() const { return cell; }

    Ref<BlockBase> GetBlock() const { return block; }
    bool IsEmpty() const { return !block; }
    Ref<BlockBase> PopBlock() { return std::exchange(block, {}); }
    void SetIdleBlock(Ref<BlockBase> newBlock);
    // The block falls to the cell, unless it is waiting to fire.
    void SetNewBlock(Ref<BlockBase> newBlock);
    // The block keeps its state.
    void SwapBlock(Ref<BlockBase> newBlock);
    void SetNewJellyBlock(Ref<JellyBlock> jelly);

    Ref<BlockCoverBase> GetBlockCover() const { return blockCover; }
    Ref<BlockCoverBase> PopBlockCover() { return std::exchange(blockCover, {}); }
    void SetBlockCover(Ref<BlockCoverBase> cover);

    // A tap: uses the armed item or clicks the block. True when it costs a move.
    bool TryMove();

    // Effects, in TileBase.Effects.cpp.
    void PangGenericBlockFX(std::string_view fxName);
    void PangRocketBlockFX(SPECIAL_BLOCK_TYPE type);
    void PangTNTBlockFX(TNT_BLAST type, float delay = 0);
    void PangRocketxRocketFX();
    void PangTNTxRocketFX();
    void PangSaltJamBlockFX(std::string_view fxName);
    void PangPumpkinBlockFX();
    void PangPumpkin2x2BlockFX(bool isFinal);
    void PangJellyBlockFX();
    void PangChocolateBlockFX(BLOCK_COLOR_TYPE color);
    void PangPopcornBlockFX();
    void PangBringDownFX(Vec2 position);
    void PangBlockCoverFX(OBSTACLE_BLOCK_TYPE type);

    // A copy of the piece with that map code jumps to its goal's icon.
    void ShowCollectEffect(const std::string& code, Vec2 goalPosition, int goalIndex, bool scaleDown);

private:
    Routine GrowJelly(Ref<JellyBlock> jelly);
    Routine Boom(TNT_BLAST type, float delay);

    Coordi cell;
    Ref<BlockBase> block;
    Ref<BlockCoverBase> blockCover;
};

}  // namespace solvanta
