// The mediator that loads and shows video ads, by ad unit. Its notices come from Poll.
#pragma once

#include <functional>
#include <string>

#include "platform/Service.h"

namespace solvanta::platform {

enum class AdFormat { Interstitial, Rewarded };
enum class AdNotice { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardEarned, Hidden };

class AdNetwork : public Service {
public:
    // The message explains a failure.
    using Listener = std::function<void(AdNotice, const std::string& message)>;

    virtual void Initialize(const std::string& sdkKey, std::function<void()> initialized) = 0;

    // Replaces the format's earlier listener.
    virtual void Listen(AdFormat format, Listener listener) = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;
};

}  // namespace solvanta::platform
