// An ad network with one short test ad, which stays up until it is closed. Loading needs the network.
#pragma once

#include "engine/core/Ref.h"
#include "platform/AdNetwork.h"
#include "standin/sdk/StandIn.h"

namespace solvanta::standin {

class TestScreen;

class StandInAds final : public StandIn<platform::AdNetwork> {
public:
    static constexpr float AdSeconds = 3;

    // Failures for tests.
    double loadSeconds = 0.3;
    bool failsToLoad = false;
    bool failsToDisplay = false;

    void Initialize(const std::string& sdkKey, std::function<void()> initialized) override;
    void Listen(platform::AdFormat format, Listener listener) override {
        units[format].listener = std::move(listener);
    }
    void Load(platform::AdFormat format, const std::string& unitId) override;
    bool IsReady(platform::AdFormat format, const std::string& unitId) const override;
    void Show(platform::AdFormat format, const std::string& unitId) override;

    // Sends a notice, also one out of turn.
    void Notify(platform::AdFormat format, platform::AdNotice notice, std::string message = {});

private:
    struct Unit {
        Listener listener;
        bool isLoading = false;
        bool isLoaded = false;
    };

    void FinishLoading(platform::AdFormat format);
    void PlayAd(platform::AdFormat format);

    std::map<platform::AdFormat, Unit> units;
    Ref<TestScreen> screen;
};

}  // namespace solvanta::standin
