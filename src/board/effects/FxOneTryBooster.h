// The icon of a start booster that waits beside the board, and its flight to a cell.
#pragma once

#include "board/BoardTypes.h"
#include "engine/ui/Image.h"

namespace solvanta {

class FxOneTryBooster : public Component {
public:
    void Bind(Binder& bind) override;

    void SetIcon(SPECIAL_BLOCK_TYPE type);
    void SetNewBoosterValues(Coordi newCell, SPECIAL_BLOCK_TYPE type);

    // The speed is in cells a second. On arrival the board places the booster.
    void MoveToPosition(Vec2 target, float speed);

private:
    Routine moveTo(Vec2 target, float speed);

    Ref<Image> imgIcon;
    Coordi cell;
    SPECIAL_BLOCK_TYPE specialType = SPECIAL_BLOCK_TYPE::NONE;
};

}  // namespace solvanta
