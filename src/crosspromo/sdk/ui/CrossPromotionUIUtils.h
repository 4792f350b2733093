// Arithmetic for hosts that lay out screens around the SDK's ads.
#pragma once

#include "services/core/ScreenUtils.h"

namespace solvanta::Halvex::CrossPromotion::UI {

// Fixes the match mode, so a host passes only sizes and the weight between width and height. No
// object is needed, as the function is static.
struct CrossPromotionUIUtils {
    static float GetScaleFactor(float width, float height, Vec2 referenceResolution,
                                float matchWidthOrHeight) {
        using namespace Util;
        return CanvasUtils::GetScaleFactor(width, height, referenceResolution, matchWidthOrHeight,
                                           CanvasUtils::ScreenMatchMode::MatchWidthOrHeight);
    }
};

// The vector comes in by value and a new one is returned: ChangeX of {3, 4} with 7 gives {7, 4},
// and the caller's stays as it was.
struct VectorExtension {
    static Vec2 ChangeX(Vec2 vector, float x) { return {x, vector.y}; }
    static Vec2 ChangeY(Vec2 vector, float y) { return {vector.x, y}; }
};

}  // namespace solvanta::Halvex::CrossPromotion::UI
