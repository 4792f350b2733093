// A bring-down piece over four cells, which falls only where both its columns have room.
#pragma once

#include "board/obstacles/BringDownBlock.h"
#include "board/obstacles/Piece2x2.h"

namespace solvanta {

class BringDown2x2Block : public Piece2x2<BringDownBlock> {
public:
    void SetData(BLOCK_COLOR_TYPE color, int level) override;

private:
    Vec2 RestingPosition() const override;
    void MarkForRemoval() override { PangParts(); }
};

}  // namespace solvanta
