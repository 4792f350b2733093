/*
 * Builds the parameters of purchase and ad events as JSON and returns them to the caller without
 * sending anything. The header offers the same functions under both namespaces, so a change here
 * shows in both.
 */
#include "services/analytics/AppEventForAppsFlyer.h"

#include <fmt/core.h>

#include "shop/purchase/IAPModule.h"

namespace solvanta::AppEventForSingularEvent {

using platform::Json;

Json SendPurchaseEvent(const IAPModule::IAPSuccessResult& result) {
    return Json::Object({{"currency", result.GetIsoCurrencyCode()},
                         {"revenue", fmt::format("{}", result.GetLocalizedPrice())},
                         {"quantity", "1"},
                         {"content_id", result.GetProductID()},
                         {"description", result.GetDescription()}});
}

Json SendADEvent(std::string_view /*appeventType*/) {
    return Json::Object();
}

Json SendADEventImpression(std::string_view /*appeventType*/, std::string_view af_ad_type) {
    return Json::Object({{"af_ad_type", af_ad_type}});
}

}  // namespace solvanta::AppEventForSingularEvent
