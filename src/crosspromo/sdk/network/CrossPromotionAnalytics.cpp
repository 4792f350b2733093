/*
 * Turns ad events and impression postbacks into analytics requests, using settings taken once at
 * construction.
 */
#include "crosspromo/sdk/network/CrossPromotionAnalytics.h"

namespace solvanta::Halvex::CrossPromotion::Analytics {

// The address, key and timeout are copied here, so a later change in the data controller does not
// reach this object.
CrossPromotionAnalytics::CrossPromotionAnalytics(const Network::ICrossPromotionNetworks& networks,
                                                 const Core::ICrossPromotionDataController& dataController,
                                                 std::shared_ptr<UserId::IUserInformation> userInformation)
    : _crossPromotionNetworks(networks),
      _userInformation(std::move(userInformation)),
      _url(dataController.GetUrl()),
      _adKey(dataController.GetAdKey()),
      _timeOut(dataController.NetworkTimeOut()) {}

void CrossPromotionAnalytics::LogAdImpressionPostback(const std::string& url) const {
    if (platform::IsWebUrl(url)) _crossPromotionNetworks.SendAnalyticsProtocol(url, _timeOut);
}

void CrossPromotionAnalytics::Report(const std::string& logType, const std::string& adId,
                                     const platform::Json& parameters) const {
    // UserId is read at each report, unlike the copied settings. The returned request is dropped;
    // the callbacks it passes to the network method hold it while it is under way.
    _crossPromotionNetworks.SendAnalyticsProtocol(_url, logType, _adKey, adId, _userInformation->UserId,
                                                  parameters, _timeOut);
}

}  // namespace solvanta::Halvex::CrossPromotion::Analytics
