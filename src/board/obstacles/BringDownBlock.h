// A piece that no blast destroys. It is collected on the lowest tile of its column.
#pragma once

#include "board/obstacles/ObstacleBlock.h"

namespace solvanta {

class BringDownBlock : public ObstacleBlock {
public:
    void Bind(Binder& bind) override;

    void SetData(BLOCK_COLOR_TYPE color, int level) override;
    void SetXY(Coordi newCell) override;
    void SetBlockState(BLOCK_STATE_TYPE state) override;
    bool IsAboutToBeCollected() const override { return isCollected; }

    // A piece that thaws on the lowest tile never lands there.
    void CheckPangAfterCoverPang();

protected:
    virtual Vec2 RestingPosition() const;
    virtual void MarkForRemoval() { stateType = BLOCK_STATE_TYPE::PANG; }

private:
    void PhysicsUpdate() override;
    void Land() override;
    void CollectIfAtBottom();
    Routine TryNextFX();
    Routine TryRowZeroPang();

    Ref<Object> fxBringDown;
    Ref<Animator> animator;
    bool moveOneRow = false;
    bool isCollected = false;
};

}  // namespace solvanta
