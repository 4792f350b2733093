/*
 * Gives each kind of SDK request one method that builds the protocol object, starts it and returns
 * it. All go through the Send template, which puts the object under shared ownership first. The
 * class keeps no state, so its methods are const and calls do not affect one another.
 */
#include "crosspromo/sdk/network/CrossPromotionNetworks.h"

namespace solvanta::Halvex::CrossPromotion::Network {
namespace {

using namespace Protocols;
using Request = CrossPromotionNetworks::Request;

template <class Protocol>
Request Send(Protocol protocol) {
    // Shared ownership has to come before Send: INetworkProtocol::Send calls shared_from_this,
    // which throws std::bad_weak_ptr on an object that no shared_ptr owns.
    const Request request = std::make_shared<Protocol>(std::move(protocol));
    request->Send();
    return request;
}

}  // namespace

Request CrossPromotionNetworks::SendSessionProtocol(Text url, Text key, Text userId, int timeOut,
                                                    SessionProtocol::Callback succeeded,
                                                    ErrorCallback failed) const {
    return Send(SessionProtocol(url, {key, userId}, timeOut, succeeded, failed));
}

Request CrossPromotionNetworks::SendRequestProtocol(Text url, Text key, Text userId, AdType adType,
                                                    int timeOut, RequestProtocol::Callback succeeded,
                                                    ErrorCallback failed) const {
    return Send(RequestProtocol(url, {{key, userId}, {adType}}, timeOut, succeeded, failed));
}

Request CrossPromotionNetworks::SendDownloadProtocol(Text url, Text fileNameWithPath, int timeOut,
                                                     Action<> succeeded, ErrorCallback failed) const {
    return Send(DownloadProtocol(url, fileNameWithPath, timeOut, succeeded, failed));
}

// Takes no callbacks, because AnalyticsProtocol only logs how the request ended.
Request CrossPromotionNetworks::SendAnalyticsProtocol(Text url, Text logType, Text key, Text adId,
                                                      Text userId, const platform::Json& parameters,
                                                      int timeOut) const {
    return Send(
        AnalyticsProtocol(url, logType, AnalyticsRequestData{{key, userId}, adId, parameters}, timeOut));
}

Request CrossPromotionNetworks::SendAnalyticsProtocol(Text url, int timeOut) const {
    // With nullopt for the data, the protocol sends an empty JSON object, so neither key nor user
    // id goes along.
    return Send(AnalyticsProtocol(url, "", std::nullopt, timeOut));
}

}  // namespace solvanta::Halvex::CrossPromotion::Network
