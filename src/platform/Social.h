// The social network: its login, and the app events that it collects. Completions come from Poll.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Service.h"

namespace solvanta::platform {

class Social : public Service {
public:
    virtual void Initialize(std::function<void()> initialized, std::function<void(bool)> gameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string AppId() const = 0;

    // The completion runs after a cancel or a failure too.
    virtual void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> finished) = 0;
    virtual void LogOut() = 0;

    // Nothing while nobody is logged in.
    virtual std::optional<std::string> UserId() const = 0;
    bool IsLoggedIn() const { return UserId().has_value(); }

    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Json& parameters) = 0;
};

}  // namespace solvanta::platform
