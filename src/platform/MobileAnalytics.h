// The outside analytics service, which takes events with text parameters.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Service.h"

namespace solvanta::platform {

class MobileAnalytics : public Service {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // The completion comes from Poll, with the name of the status.
    virtual void CheckDependencies(
        std::function<void(bool available, const std::string& status)> checked) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace solvanta::platform
