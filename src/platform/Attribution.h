// The service that learns which campaign brought a player, and what that player spent.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Json.h"
#include "platform/Service.h"

namespace solvanta::platform {

class Attribution : public Service {
public:
    struct Config {
        std::string appToken;
        int environment = 0;
        int logLevel = 0;
        bool sendInBackground = false;
        bool eventBuffering = false;
        bool launchDeferredDeeplink = false;
        std::array<int64_t, 5> appSecret{};  // Its id, then its four parts.
    };

    struct Event {
        std::string token;
        double revenue = 0;
        std::string currency;
        std::string transactionId;  // A receipt; never to be logged.
    };

    // What the game has no use for itself: switches, privacy requests, further reports and queries.
    enum class Operation {
        SetEnabled,
        IsEnabled,
        SetOfflineMode,
        SetPushToken,
        EraseData,
        SetSharing,
        OpenUrl,
        SetSessionParameters,
        TrackAdRevenue,
        TrackSubscription,
        SetMeasurementConsent,
        GetIdentifier,
        GetAttribution,
        SetReferrer,
        SetTestOptions
    };

    virtual void AddSessionParameter(const std::string& key, const std::string& value) = 0;
    virtual void Start(const Config& config) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void Track(const Event& event) = 0;
    virtual Json Perform(Operation operation, const Json& arguments) = 0;
};

}  // namespace solvanta::platform
