// The log of the maker's SDKs. It adds nothing to a line: callers name their class and method themselves.
#pragma once

#include <fmt/core.h>

#include <exception>

#include "engine/core/Log.h"

namespace solvanta::Halvex::Util {

class Log : public solvanta::Log {
public:
    using solvanta::Log::Error;
    using solvanta::Log::Info;

    static void Error(const std::exception& exception) { Error(exception.what()); }

    template <class First, class... Rest>
    static void Info(std::string_view format, const First& first, const Rest&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    template <class First, class... Rest>
    static void Error(std::string_view format, const First& first, const Rest&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    static void DebugInfo(const auto&... line) { Info(line...); }
    static void DebugWarning(std::string_view message) { Warning(message); }
    static void DebugError(const auto&... line) { Error(line...); }
};

}  // namespace solvanta::Halvex::Util
