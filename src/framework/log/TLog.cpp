/*
 * Puts the tag before each message and hands it to the engine's log; isLogEnabled holds back
 * information lines only, never errors.
 */
#include "framework/log/TLog.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace solvanta::TWGFramework {

// An empty tag falls back to this class's own type name.
TLog::TLog(std::string_view tag, bool logEnable)
    : sTag(tag.empty() ? TypeName(typeid(TLog)) : std::string(tag)), isLogEnabled(logEnable) {
    Log::SetEnabled(logEnable);
}

void TLog::Log(std::string_view message) const {
    if (isLogEnabled) Log::Info(fmt::format("{}: {}", sTag, message));
}

void TLog::LogError(std::string_view message) const {
    Log::Error(fmt::format("{}: {}", sTag, message));
}

}  // namespace solvanta::TWGFramework
