// Starts the attribution SDK when its object comes alive, and tells it of pauses and revenue.
#pragma once

#include "engine/scene/Component.h"
#include "platform/Attribution.h"

namespace solvanta {

// The tokens and the secret are the deployment's settings.
namespace TWAdJustDefine {

constexpr int Environment = 1;  // Production.
constexpr int LogLevel = 5;     // Errors only.

std::string APPToken();
std::string RevenueEventToken();
std::array<int64_t, 5> SDKToken();

}  // namespace TWAdJustDefine

class TWAdjust : public Component {
public:
    void Bind(Binder& bind) override;

    static void StartSdk(const platform::Attribution::Config* config);
    static void TrackRevenue(double amount, const std::string& currency, const std::string& receipt);

    // These pass their arguments on as they are.
    static void TrackEvent(const platform::Attribution::Event& event);
    static platform::Json Perform(platform::Attribution::Operation operation,
                                  const platform::Json& arguments = {});

private:
    void OnCreate() override;
    void OnAppFocus(bool focused) override;

    platform::Attribution::Config config{.environment = TWAdJustDefine::Environment,
                                         .logLevel = TWAdJustDefine::LogLevel};
};

}  // namespace solvanta
