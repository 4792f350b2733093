// Copies every error and exception of the log to the error file, with a description of the device.
#pragma once

#include <exception>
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

    // What ends the process unhandled. Only a plain std::exception is written down here: the other kinds
    // have reached the error file through the log already, where the engine caught them. The entry is on the
    // disk when this returns.
    static void OnUnhandledException(std::exception_ptr unhandled);

protected:
    void OnCreate() override;

private:
    void CaptureLog(const LogLine& line);
};

}  // namespace solvanta::TWGFramework

namespace solvanta {
using TWGFramework::CrashManager;
}  // namespace solvanta
