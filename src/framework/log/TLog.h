// A logger that puts its tag before each line.
#pragma once

#include <fmt/core.h>
#include <string>
#include <string_view>

namespace solvanta::TWGFramework {

class TLog {
public:
    TLog() = default;

    // Also switches the run's one log on or off: the newest logger decides for all.
    TLog(std::string_view sTag, bool logEnable);

    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

    template <class First, class... Rest>
    void Log(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        Log(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    template <class First, class... Rest>
    void LogError(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        LogError(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

private:
    std::string sTag;
    bool isLogEnabled = true;
};

}  // namespace solvanta::TWGFramework

namespace solvanta {
using TWGFramework::TLog;
}  // namespace solvanta
