// For developers: a button that uploads a picture of the screen to the maker's tool server.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "platform/Http.h"

namespace solvanta {

class ScreenCaptureAndSend : public Component {
public:
    // Stopping the routine cancels the upload.
    Routine RecordFrame(std::string uri, int level, bool isDev, std::string appName, Action<bool> onComplete);

    // The tool server's address for pictures, from the settings.
    static std::string UploadUrl();
    // A form holding a picture of the screen as it was last drawn.
    static platform::HttpRequest UploadOf(const std::string& uri, int level, bool isDev,
                                          const std::string& appName);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Capture();

    Ref<Object> button;
};

}  // namespace solvanta
