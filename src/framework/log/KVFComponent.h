// A component with tagged logging built in.
#pragma once

#include "engine/scene/Component.h"
#include "framework/log/TLog.h"

namespace solvanta {

class KVFComponent : public Component {
public:
    // The flag only switches the run's log; the component itself always writes.
    void InitLog(std::string_view sTag, bool logEnable);

    void Log(std::string_view message) const { myLog.Log(message); }
    void LogError(std::string_view message) const { myLog.LogError(message); }

    template <class First, class... Rest>
    void Log(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        Log(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    template <class First, class... Rest>
    void LogError(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        LogError(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

protected:
    void OnCreate() override;

private:
    TLog myLog;
};

}  // namespace solvanta
