// What the SDK tells its server with every request, and what two kinds of request add to that.
#pragma once

#include <string>
#include <vector>

#include "crosspromo/sdk/data/AdInfo.h"
#include "platform/Json.h"

namespace solvanta::Halvex::CrossPromotion::Network::Protocols {

struct BaseRequestData {
    std::string Key;
    std::string UserId;

    // An object of texts. The facts of the device stay as they were at the run's first request.
    platform::Json ToDictionary() const;
};

struct AdRequestData : BaseRequestData {
    std::vector<AdType> AdTypes;

    platform::Json ToDictionary() const;
};

struct AnalyticsRequestData : BaseRequestData {
    std::string AdId;
    platform::Json Parameters;  // An object of texts, or null.

    platform::Json ToDictionary() const;
};

// The server's word for a format.
std::string WireName(AdType type);

}  // namespace solvanta::Halvex::CrossPromotion::Network::Protocols
