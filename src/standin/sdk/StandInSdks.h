// Our own stand-ins for the outside SDKs. No money moves, and nothing leaves the machine.
#pragma once

#include "platform/Service.h"

namespace solvanta::standin {

// The store, the ad network, consent, the social network, mobile analytics and attribution.
void AddStandInSdks(platform::Services& services);

}  // namespace solvanta::standin
