// Photographs the room without the HUD, and keeps the latest picture in a file.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace solvanta {

class EpisodeScreenShotCapture : public Component {
public:
    std::string FilePathScreenShot;

    // At the end of the frame. A picture that cannot be written is not handed over.
    void TakeScreenShot(Action<Sprite> onComplete);

protected:
    void OnCreate() override;

private:
    Routine IEnumTakeScreenShot(Action<Sprite> onComplete);
    Sprite CaptureToFile() const;
};

}  // namespace solvanta
