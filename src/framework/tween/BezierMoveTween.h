// Moves its object along a curve that bulges to one side.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace solvanta {

class BezierMoveTween : public Component {
public:
    // The move starts where the object is; from only shapes the curve.
    void PlayBezier(Vec2 from, Vec2 to, float height, float duration, Action<> onComplete = {},
                    float midRate = 0.5f, bool isLeft = false);
    void PlayLocalBezier(Vec2 from, Vec2 to, float height, float duration, Action<> onComplete = {},
                         float midRate = 0.5f, bool isLeft = false);

    // With nowhere to go, only waits out the duration.
    bool CheckSamePositionStartAndEnd(Vec2 from, Vec2 to, float duration, Action<> onComplete);

private:
    void Fly(Vec2 via, Vec2 to, float duration, tween::Space space, Action<> onComplete);
};

}  // namespace solvanta
