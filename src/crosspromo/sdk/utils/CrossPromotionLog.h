// The SDK's log, and the switch that silences all but its serious errors.
#pragma once

#include "engine/core/RunState.h"
#include "services/core/Log.h"

namespace solvanta::Halvex::CrossPromotion::inline Utils {

using CrossPromotionLog = Util::Log;

class CrossPromotionLogHandler {
public:
    static bool& DebugLog() { return RunState<CrossPromotionLogHandler>().debugLog; }

private:
    bool debugLog = true;
};

void DebugInfo(const auto&... line) {
    if (CrossPromotionLogHandler::DebugLog()) CrossPromotionLog::Info(line...);
}

void DebugError(const auto&... line) {
    if (CrossPromotionLogHandler::DebugLog()) CrossPromotionLog::Error(line...);
}

}  // namespace solvanta::Halvex::CrossPromotion::inline Utils
