// Copies every error and exception of the log to the error file, with a description of the device.
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace solvanta::TWGFramework {

class CrashManager : public Component {
public:
    // Drops the waiting popups and shows the message in the error popup.
    static void ErrorPostPorcess(const std::string& sMessage);

    // Despite the name, the text only goes to the error file.
    Routine SendDebugMessageToServer(std::string debugText);

protected:
    void OnCreate() override;

private:
    void CaptureLog(const LogLine& line);
};

}  // namespace solvanta::TWGFramework

namespace solvanta {
using TWGFramework::CrashManager;
}  // namespace solvanta
