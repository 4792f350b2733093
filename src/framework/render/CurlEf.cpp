#include "framework/render/CurlEf.h"

#include <cmath>

#include "engine/assets/Binder.h"

namespace solvanta {

namespace {

constexpr float RightAngle = 90;

// The pieces may be nested in one another, and the angles are meant on the screen.
void TurnOnScreen(Object& object, float degrees) {
    const Vec2 parentAxis = object.Parent() ? object.Parent()->WorldTransform().xAxis : Vec2(1, 0);
    object.rotation = degrees - Degrees(std::atan2(parentAxis.y, parentAxis.x));
}

}  // namespace

void CurlEf::Bind(Binder& bind) {
    bind.Field("_Front", front);
    bind.Field("_Mask", mask);
    bind.Field("_GradOutter", gradOutter);
    bind.Field("_Pos", pos);
}

void CurlEf::LateUpdate() {
    Pin();
    const float bearing = Degrees(std::atan2(front->position.y, front->position.x));
    if (bearing <= 0 || bearing >= RightAngle) return;

    const float foldAngle = bearing - RightAngle;
    TurnOnScreen(*front, 2 * foldAngle);
    mask->SetWorldPosition((Self().WorldPosition() + front->WorldPosition()) / 2.f);
    TurnOnScreen(*mask, foldAngle);
    gradOutter->SetWorldPosition(mask->WorldPosition());
    TurnOnScreen(*gradOutter, foldAngle + RightAngle);

    // The page may be a child of the mask, which has just moved.
    Pin();
}

void CurlEf::Pin() {
    Self().SetWorldPosition(pos);
    TurnOnScreen(Self(), 0);
}

SOLVANTA_COMPONENT(CurlEf);

}  // namespace solvanta
