// A component with tagged logging built in.
#pragma once

#include "engine/scene/Component.h"
#include "framework/log/TLog.h"

namespace solvanta {

class KVFComponent : public Component, private TLog {
public:
    // The flag only switches the run's log; the component itself always writes.
    void InitLog(std::string_view sTag, bool logEnable);

    using TLog::Log;
    using TLog::LogError;

protected:
    void OnCreate() override;
};

}  // namespace solvanta
