// Small helpers for the screens of the maker's SDKs.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta::Halvex::Util {

namespace CanvasUtils {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Throws std::invalid_argument for an unknown mode.
float GetScaleFactor(float width, float height, Vec2 referenceResolution, float matchWidthOrHeight,
                     ScreenMatchMode screenMatchMode);

}  // namespace CanvasUtils

// Keeps its object inside the part of the screen that no notch or bar covers.
class SafeArea : public Component {
protected:
    void OnCreate() override { UpdateSafeArea(); }
    void Update() override;
    virtual void UpdateSafeArea();

private:
    // True when the size differs from the one last recorded.
    bool UpdateScreenSize();

    Vec2 screenSize{};
};

// Its object outlasts scene switches. In templates it is HalvexDontDestroy.
class DontDestroy : public Component {
protected:
    void OnCreate() override;
};

}  // namespace solvanta::Halvex::Util
