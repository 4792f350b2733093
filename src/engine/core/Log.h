// The one log of a run. It prints nothing itself: whoever wants the lines listens to it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace solvanta {

enum class LogType { Info, Warning, Error, Exception };

struct LogLine {
    LogType type;
    std::string message;
};

class Log {
public:
    static void Info(std::string_view message) { Write(LogType::Info, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Write(LogType type, std::string_view message);

    // While disabled, Written stays quiet, errors included.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // A line logged by a listener is dropped, so that listeners never re-enter.
    static Signal<const LogLine&>& Written();

    // What must never happen in a sound build: exceptions that reached the engine, and names of sounds,
    // sprites, clips or texts that do not exist. Heard even while the log is disabled.
    static Signal<const std::string&>& Faults();
    static void Missing(std::string_view kind, std::string_view name);
};

}  // namespace solvanta
