// The ways to read the device's advertising id.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "platform/Json.h"

namespace solvanta::Halvex {

// Hears the id, and whether ad tracking is limited.
using AdIdCallback = Action<const std::string&, bool>;

class IAdvertisementIdentifier {
public:
    virtual ~IAdvertisementIdentifier() = default;
    virtual void GetAdId(AdIdCallback callback) = 0;
};

// Asks the maker's plugin, and the system when that fails.
class AndroidAdvertisementIdentifier final : public IAdvertisementIdentifier {
public:
    AndroidAdvertisementIdentifier();
    void GetAdId(AdIdCallback callback) override;

private:
    platform::Json pluginInstance;
};

// Gives the device's own id, with tracking limited.
class DefaultAdvertisementIdentifier final : public IAdvertisementIdentifier {
public:
    void GetAdId(AdIdCallback callback) override;
};

namespace AdId {

// By whichever of the two suits the platform.
void GetAdId(AdIdCallback callback);

}  // namespace AdId

namespace Util::AdvertisingId {

// Hears the id, whether tracking is enabled, and what went wrong, if anything.
using Callback = Action<const std::string&, bool, const std::string&>;

// These answer inside the call, and never throw.
void RequestAndroidAdvertiserId(const Callback& callback);
inline void RequestAdvertisingId(const Callback& callback) {
    RequestAndroidAdvertiserId(callback);
}

}  // namespace Util::AdvertisingId
}  // namespace solvanta::Halvex
