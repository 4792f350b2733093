// The screen's measures, in screen points: logical pixels from the bottom left corner.
#pragma once

#include "engine/core/Math.h"

namespace solvanta::ScreenSize {

inline constexpr float ScreenWidth = ScreenExtent.x;
inline constexpr float ScreenHeight = ScreenExtent.y;
inline constexpr Vec2 ScreenCenter{ScreenWidth / 2, ScreenHeight / 2};

enum Quadrant { UpperLeft, UpperRight, LowerRight, LowerLeft };

// Objects and the finger measure from the screen's centre instead.
inline Vec2 ToScreenPoint(Vec2 worldPosition) {
    return worldPosition + ScreenCenter;
}

// A point on a centre line counts to the right or the lower side.
inline Quadrant GetWhereAmIOnScreen(Vec2 screenPoint) {
    const bool upper = screenPoint.y > ScreenCenter.y;
    if (screenPoint.x < ScreenCenter.x) return upper ? UpperLeft : LowerLeft;
    return upper ? UpperRight : LowerRight;
}

}  // namespace solvanta::ScreenSize
