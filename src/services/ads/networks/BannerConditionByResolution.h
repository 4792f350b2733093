// Allows a banner only on a screen that is tall enough to spare the room.
#pragma once

#include "engine/Engine.h"
#include "platform/Display.h"

namespace solvanta::Halvex::Ads {

class BannerConditionByResolution {
public:
    // Height over width.
    void SetCondition(float aspectRatio) { _aspectRatio = aspectRatio; }

    bool CanShowBanner(const platform::DisplayInfo& screen = Service<platform::Display>().Info()) const {
        return _aspectRatio * static_cast<float>(screen.width) < static_cast<float>(screen.height);
    }

private:
    float _aspectRatio = 1.5f;
};

using IBannerConditionByResolution = BannerConditionByResolution;

}  // namespace solvanta::Halvex::Ads
