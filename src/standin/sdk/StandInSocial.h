// A social network with one user, whose id and login last between runs. Logging in needs the network.
#pragma once

#include "platform/Social.h"
#include "standin/sdk/Sinks.h"

namespace solvanta::standin {

class StandInSocial final : public StandIn<platform::Social> {
public:
    struct Event {
        std::string name;
        std::optional<float> valueToSum;
        platform::Json parameters;
    };

    std::deque<Event> events;

    // Failures for tests.
    bool neverInitializes = false;
    bool failsLogIn = false;

    void Initialize(std::function<void()> initialized, std::function<void(bool)> gameShown) override;
    bool IsInitialized() const override { return isInitialized; }
    std::string AppId() const override { return "stand-in"; }
    void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> finished) override;
    void LogOut() override;
    std::optional<std::string> UserId() const override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const platform::Json& parameters) override;

private:
    bool isInitialized = false;
};

}  // namespace solvanta::standin
