// The cross-promotion SDK against the stand-in server, with a record of its callbacks and its requests.
#pragma once

#include <gmock/gmock.h>

#include "crosspromo/sdk/CrossPromotionSdk.h"
#include "support/GameTest.h"

namespace solvanta::test {

class SdkFixture : public GameTest {
protected:
    using Sdk = Halvex::CrossPromotion::Core::CrossPromotionSdk;
    using Lines = std::vector<std::string>;

    void SetUp() override;

    std::string Key();
    void StartSdk();
    void Settle() { Wait(0.5); }

    // The next ad request gets a picture as an interstitial with id 7, but for these fields.
    void ServeAd(const std::string& changes = "{}");

    // Since the last call: "Banner loaded", and the last segments of the paths, such as "impression".
    Lines TakeEvents() { return std::exchange(events, {}); }
    Lines TakeRequests();

private:
    Lines events;
};

}  // namespace solvanta::test
