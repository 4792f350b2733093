// Reports the life of each ad to the SDK's server. A report that fails is lost.
#pragma once

#include <memory>

#include "crosspromo/sdk/core/CrossPromotionDataController.h"
#include "crosspromo/sdk/network/CrossPromotionNetworks.h"
#include "services/device/UserInformation.h"

namespace solvanta::Halvex::CrossPromotion::Analytics {

// Each Log method names one event and hands it to Report. The name ends up as the last part of the
// address: LogAdSkip sends to _url followed by "/skip".
class CrossPromotionAnalytics : public Tracked {
public:
    CrossPromotionAnalytics(const Network::ICrossPromotionNetworks& networks,
                            const Core::ICrossPromotionDataController& dataController,
                            std::shared_ptr<UserId::IUserInformation> userInformation);

    void LogAdLoaded(const std::string& adId) const { Report("loaded", adId); }
    void LogAdImpression(const std::string& adId) const { Report("impression", adId); }
    void LogAdSkip(const std::string& adId) const { Report("skip", adId); }
    void LogAdFinish(const std::string& adId) const { Report("finish", adId); }
    // The only event here that carries parameters of its own. The others send the empty default.
    void LogAdClick(const std::string& adId, const platform::Json& parameters) const {
        Report("click", adId, parameters);
    }

    // Sends nothing unless the address is http or https.
    void LogAdImpressionPostback(const std::string& url) const;

private:
    void Report(const std::string& logType, const std::string& adId,
                const platform::Json& parameters = {}) const;

    // Held by reference and not owned, so the networks object must outlive this one. The user
    // information is shared instead and stays alive with it.
    const Network::ICrossPromotionNetworks& _crossPromotionNetworks;
    std::shared_ptr<UserId::IUserInformation> _userInformation;
    std::string _url;
    std::string _adKey;
    int _timeOut;
};

using ICrossPromotionAnalytics = CrossPromotionAnalytics;

}  // namespace solvanta::Halvex::CrossPromotion::Analytics
