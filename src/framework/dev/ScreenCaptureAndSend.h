// For developers: a button that uploads a picture of the screen to the maker's tool server.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace solvanta {

class ScreenCaptureAndSend : public Component {
public:
    // Stopping the routine cancels the upload.
    Routine RecordFrame(std::string uri, int level, bool isDev, std::string appName, Action<bool> onComplete);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Capture();

    Ref<Object> button;
};

}  // namespace solvanta
