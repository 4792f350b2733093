// The tracking prompt of other platforms: a server's switch for it, and a manager that never shows it.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "services/core/Lifecycle.h"

namespace solvanta {

namespace AppTrackingTransparencyServerRequest {

// Asks the setting "integration_url" whether this game may prompt. Any failure answers false.
void Send(const std::string& id, const std::string& applicationVersion, Action<bool> callback);

}  // namespace AppTrackingTransparencyServerRequest

namespace Halvex::ATT {

namespace AppIndexByBundleName {

// From "1" on for the maker's other apps, whose package ids the setting "other_app_ids" lists with blanks
// between them. Empty for any other, this game included.
std::string GetAppIndex(std::string_view packageId);

}  // namespace AppIndexByBundleName

class IAppTrackingTransparencyManager : public ITick {
public:
    virtual void RefreshStatus() = 0;
    virtual void Initialize(Action<> callback) = 0;
    virtual bool IsDetermined() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsDenied() const = 0;
    virtual bool CountUpToRequest() = 0;
    virtual void Request(Action<> callback) = 0;
};

class MockUpAppTrackingTransparencyManager final : public IAppTrackingTransparencyManager {
public:
    void Tick() override {}
    void RefreshStatus() override {}
    void Initialize(Action<> callback) override { callback(); }
    bool IsDetermined() const override { return false; }
    bool IsEnabled() const override { return false; }
    bool IsDenied() const override { return false; }
    bool CountUpToRequest() override { return true; }
    void Request(Action<> callback) override;
};

}  // namespace Halvex::ATT
}  // namespace solvanta
