// Logging for a developer's own experiments. Its lines are switched off, so that forgotten ones cost nothing.
#pragma once

#include "engine/core/Log.h"
#include "platform/CallStack.h"

namespace solvanta::DebugX {

void Log(const auto&) {}

inline void LogStackTrace() {
    const std::string rule(36, '-');
    solvanta::Log::Info(rule);
    for (const std::string& function : platform::CallStack()) solvanta::Log::Info(function + "\n");
    solvanta::Log::Info(rule);
}

}  // namespace solvanta::DebugX
