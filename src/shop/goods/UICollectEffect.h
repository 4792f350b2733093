// A pooled coin or jewel that flies to its counter. The templates are effects/UICoinCollectEffect and
// effects/UIJewelCollectEffect.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class Animator;

class UICollectEffect : public Component {
public:
    void Bind(Binder& bind) override;

    void Init();

    // To a point of the screen. The icon goes back to its pool three seconds later.
    void MoveEffect(Vec2 targetPos);
    void RecycleEffect();

private:
    void Arrive();

    Ref<Object> icon;
    Ref<Animator> animator;
};

class UICoinCollectEffect : public UICollectEffect {};
class UIJewelCollectEffect : public UICollectEffect {};

}  // namespace solvanta
