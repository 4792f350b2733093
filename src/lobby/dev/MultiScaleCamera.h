// Fits a design of any shape to the screen when its scene starts. The engine has no camera, so what a camera
// would look at goes below this component's object, which is scaled instead.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace solvanta {

class MultiScaleCamera : public Component {
public:
    enum class ScalePolicy { SHOW_ALL, EXACT_FIT, FIXED_WIDTH, FIXED_HEIGHT, NO_BORDER, STRETCH };

    struct View {
        float orthographicSize;  // Half the visible height, in units.
        float aspect;            // The visible width over the height.
    };

    float desiredWidth = 1920;
    float desiredHeight = 1080;
    float pixelsToUnits = 100;
    ScalePolicy scalePolicy = ScalePolicy::SHOW_ALL;

    void Bind(Binder& bind) override;

    // Nothing when the policy leaves the view alone.
    virtual std::optional<View> Fit(float screenAspect);

protected:
    float DesiredAspect() const { return desiredWidth / desiredHeight; }

private:
    void Start() override;
};

// Never crops the sides: on a screen narrower than the design, it keeps the width.
class MultiScaleCameraZezuVirur : public MultiScaleCamera {
public:
    std::optional<View> Fit(float screenAspect) override;
};

}  // namespace solvanta
