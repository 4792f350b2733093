// Makes an obstacle one cell of a 2 x 2 piece. The bottom-left cell is the base, which has the picture and
// the counters; the other three only hold their places and pass on what happens to them.
#pragma once

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/obstacles/ObstacleBlock.h"

namespace solvanta {

template <class Obstacle>
class Piece2x2 : public Obstacle {
public:
    bool isLeftBottom() const override { return posIdx == 0; }

    // The base is always placed before its parts.
    void SetXY(Coordi newCell) override {
        Obstacle::SetXY(newCell);
        const Coordi offset = PART_OFFSETS.at(posIdx);
        startingBlock = isLeftBottom() ? Ref<BlockBase>(this)
                                       : Board().GetBlock(newCell + Coordi{-offset.col, -offset.row});
    }

    bool ClickBlock() override {
        return isLeftBottom() ? Obstacle::ClickBlock() : startingBlock->ClickBlock();
    }

protected:
    // The level of a 2 x 2 piece's map code is the cell's index in PART_OFFSETS.
    void SetPart(int level) {
        posIdx = level;
        for (const Ref<Object>& child : this->Self().Children()) {
            if (!isLeftBottom()) child->SetActive(false);
        }
    }

    // For the base as it leaves. The gravity pass comes to the parts after it, and removes them too.
    void PangParts() {
        for (Coordi offset : PART_OFFSETS) {
            const Ref<Piece2x2> part = Board().GetBlock(this->cell + offset).template As<Piece2x2>();
            if (part) part->stateType = BLOCK_STATE_TYPE::PANG;
        }
    }

    Ref<BlockBase> startingBlock;

private:
    int posIdx = 0;
};

}  // namespace solvanta
