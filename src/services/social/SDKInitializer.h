// Starts the social network's SDK, and times the first session on a device.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class SDKInitializer : public Component {
public:
    // Empty until it is created.
    static Ref<SDKInitializer> Instance();

    // Does nothing the second time.
    static void CreateSDKInitializer();

    void AppsFlyerInit() { CheckAndCreateTrackerCallbacks(); }

private:
    void Init();
    void FacebookSDKInit();
    void OnInitComplete();
    Routine CoSendAppEvent();
    void CheckAndCreateTrackerCallbacks();
};

}  // namespace solvanta
