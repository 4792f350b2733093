// One SDK instance: it opens the session, and routes each call to the controller of its format. Answers that
// arrive after it is destroyed are dropped.
#pragma once

#include <map>
#include <memory>

#include "crosspromo/sdk/core/CrossPromotionAdController.h"
#include "crosspromo/sdk/core/InitializationContainer.h"

namespace solvanta::Halvex::CrossPromotion::Core {

class CrossPromotionController : public Tracked {
public:
    // Empties the creative cache and creates the SDK's UI.
    explicit CrossPromotionController(std::unique_ptr<InitializationContainer> container);

    // Asks for the placement ratios. It may be called again after a failure.
    void Initialize();
    bool IsInitialized() const { return services->DataController.GetConfig() && ratio; }

    void Load(AdType type) { For(type).Load(); }
    bool IsLoaded(AdType type) const { return For(type).IsLoaded(); }
    void Show(AdType type) { For(type).Show(ratio); }
    bool IsShowing(AdType type) const { return For(type).IsShowing(); }
    void Close(AdType type) { For(type).Close(); }

    // Nothing until the session is answered.
    const std::optional<Data::AdPlacementRatio>& AdPlacementRatio() const { return ratio; }

    InitializationContainer& Services() const { return *services; }

private:
    ICrossPromotionAdController& For(AdType type) const;
    void OnSessionOpened(const Data::AdPlacementRatio& answer);
    void OnSessionFailed(AdErrorType type, const std::string& message);

    std::unique_ptr<InitializationContainer> services;
    std::optional<Data::AdPlacementRatio> ratio;
    std::map<AdType, std::unique_ptr<ICrossPromotionAdController>> _adControllers;
    Network::CrossPromotionNetworks::Request _sessionProtocol;
};

using ICrossPromotionController = CrossPromotionController;

// A user whose id is a new random GUID, and who has no device id.
std::shared_ptr<UserId::IUserInformation> NewAnonymousUser();

}  // namespace solvanta::Halvex::CrossPromotion::Core
