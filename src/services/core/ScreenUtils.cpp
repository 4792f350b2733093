/*
 * Works out a canvas scale from the screen's size, and fits an object to the display's safe area.
 * SafeArea polls the size in its update and lays out again only when that has changed.
 */
#include "services/core/ScreenUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "platform/Display.h"

namespace solvanta::Halvex::Util {

float CanvasUtils::GetScaleFactor(float width, float height, Vec2 referenceResolution,
                                  float matchWidthOrHeight, ScreenMatchMode screenMatchMode) {
    const Vec2 ratio = Vec2(width, height) / referenceResolution;
    switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight:
            // A weighted geometric mean: a match of 0 follows the width, 1 the height. With ratios
            // of 2 and 0.5, a match of 0.5 gives 1, so opposite deviations cancel out.
            return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
        case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
    }
    throw std::invalid_argument("Unsupported screen match mode");
}

void SafeArea::Update() {
    if (UpdateScreenSize()) UpdateSafeArea();
}

bool SafeArea::UpdateScreenSize() {
    const platform::DisplayInfo display = Service<platform::Display>().Info();
    const Vec2 size(display.width, display.height);
    // The exchange records the new size and hands back the old one for the comparison.
    return std::exchange(screenSize, size) != size;
}

void SafeArea::UpdateSafeArea() {
    const platform::DisplayInfo display = Service<platform::Display>().Info();
    const Vec2 parentSize = (Self().Parent() ? *Self().Parent() : SceneRoot()).Size();
    Self().anchor = display.safeMin;
    Self().pivot = {};
    Self().position = {};
    // The safe corners are fractions of the parent: from 0.05 to 0.95 of a height of 1000 leaves
    // 900.
    Self().SetSize((display.safeMax - display.safeMin) * parentSize);
}

void DontDestroy::OnCreate() {
    Self().KeepAcrossScenes();
}

using HalvexDontDestroy = DontDestroy;
SOLVANTA_COMPONENT(HalvexDontDestroy);
SOLVANTA_COMPONENT(SafeArea);

}  // namespace solvanta::Halvex::Util
