// Builds, sends and returns the SDK's requests.
#pragma once

#include "crosspromo/sdk/network/Protocols.h"

namespace solvanta::Halvex::CrossPromotion::Network {

class CrossPromotionNetworks {
public:
    using Request = std::shared_ptr<Protocols::INetworkProtocol>;
    using Text = const std::string&;

    Request SendSessionProtocol(Text url, Text key, Text userId, int timeOut,
                                Protocols::SessionProtocol::Callback succeeded,
                                Protocols::ErrorCallback failed) const;
    Request SendRequestProtocol(Text url, Text key, Text userId, AdType adType, int timeOut,
                                Protocols::RequestProtocol::Callback succeeded,
                                Protocols::ErrorCallback failed) const;
    Request SendDownloadProtocol(Text url, Text fileNameWithPath, int timeOut, Action<> succeeded,
                                 Protocols::ErrorCallback failed) const;
    Request SendAnalyticsProtocol(Text url, Text logType, Text key, Text adId, Text userId,
                                  const platform::Json& parameters, int timeOut) const;

    // The impression postback.
    Request SendAnalyticsProtocol(Text url, int timeOut) const;
};

// Tests stand in for the server one level down, at platform::Http, so one implementation is enough.
using ICrossPromotionNetworks = CrossPromotionNetworks;

}  // namespace solvanta::Halvex::CrossPromotion::Network
