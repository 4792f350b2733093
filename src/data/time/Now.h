// The wall clock as records use it.
#pragma once

#include <optional>
#include <string>

#include "platform/Clock.h"

namespace solvanta {

// Whole seconds since 1970, UTC.
int64_t UnixNow();

platform::TimePoint LocalNow();

// Nothing unless the whole text fits the strptime format.
std::optional<platform::TimePoint> ParseDate(const std::string& text, const char* format);

}  // namespace solvanta
