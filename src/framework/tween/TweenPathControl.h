// Moves its object through the screen points that its template lists.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace solvanta {

class TweenPathControl : public Component {
public:
    std::vector<Vec2> wayPoints;
    float duration = 1;
    float delay = 0;
    tween::PathType pathType = tween::PathType::CatmullRom;

    void Bind(Binder& bind) override;
    void Do(Action<> onComplete = {});

    // Index 0 is where the object starts, and 1 the first of the waypoints.
    void Do(int wayPointIndex, Action<> OnWayPointChange, Action<> onComplete);

    void UpdateWayPoint(int index, Vec2 pos);
    void SetDestinationObject(Ref<Object> destination);
};

}  // namespace solvanta
