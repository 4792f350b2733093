// The services of one SDK instance, each built on those before it.
#pragma once

#include "crosspromo/sdk/core/CrossPromotionCallbacks.h"
#include "crosspromo/sdk/network/CrossPromotionAnalytics.h"
#include "crosspromo/sdk/resources/CrossPromotionResources.h"

namespace solvanta::Halvex::CrossPromotion::Core {

// Bundles what the controllers of one SDK instance share. Members are built in the order they are
// declared, so Networks, DataController and UserInformation must stay above Resources and
// Analytics, which are built from them.
struct InitializationContainer {
    InitializationContainer(std::string adKey, bool debugMode, std::shared_ptr<UserId::IUserInformation> user,
                            ICrossPromotionInternalCallbacks& callbacks)
        : UserInformation(std::move(user)),
          InternalCallbacks(callbacks),
          DataController(std::move(adKey), debugMode) {}
    // The controllers keep a reference to this one object.
    InitializationContainer(const InitializationContainer&) = delete;

    std::shared_ptr<UserId::IUserInformation> UserInformation;
    // Not owned: the set must outlive this container.
    ICrossPromotionInternalCallbacks& InternalCallbacks;
    CrossPromotionDataController DataController;
    Network::CrossPromotionNetworks Networks;
    CrossPromotionResources Resources{Networks, DataController};
    CrossPromotion::Analytics::CrossPromotionAnalytics Analytics{Networks, DataController, UserInformation};
};

}  // namespace solvanta::Halvex::CrossPromotion::Core
