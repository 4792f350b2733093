// A plate under a dome, which opens at one hit and closes again unless the next move hits it too.
#pragma once

#include "board/obstacles/ObstacleBlock.h"

namespace solvanta {

class DomePlateBlock : public ObstacleBlock {
public:
    void Bind(Binder& bind) override;

    // Level 1 is the piece; any other shows the bare plate, which flies to the goal.
    void SetData(BLOCK_COLOR_TYPE color, int level) override;
    void SetBlockState(BLOCK_STATE_TYPE state) override;
    bool TryCollectObstacle(BLOCK_COLOR_TYPE color) override;
    bool TryObstaclePang() override;
    void PangFX() override;
    void Pang() override;

    // At the end of every counted move.
    void TryRollbackState();
    bool IsOpen() const { return remainCount == OPEN; }

private:
    enum HitsLeft { COLLECTED, OPEN, CLOSED };

    void Show(const char* flag, const char* sound);

    Ref<Animator> fxDomePlate;
    int remainCount = CLOSED;
    int pangFXCount = 0;  // Hits that have not been shown yet.
    bool needPang = false;
    bool pangThisTurn = false;
};

}  // namespace solvanta
