// Two attribution facades. This product has no account with either service, so nothing leaves the device.
#pragma once

#include <string_view>

#include "platform/Json.h"

namespace solvanta {
namespace IAPModule {
class IAPSuccessResult;
}

// Each returns the parameters that the service would get.
namespace AppEventForSingularEvent {

platform::Json SendPurchaseEvent(const IAPModule::IAPSuccessResult& result);
platform::Json SendADEvent(std::string_view appeventType);
platform::Json SendADEventImpression(std::string_view appeventType, std::string_view af_ad_type);
inline void SendCrossPromotionEvent(std::string_view /*appeventType*/) {}

}  // namespace AppEventForSingularEvent

namespace AppEventForAppsFlyer {

using AppEventForSingularEvent::SendADEvent;
using AppEventForSingularEvent::SendADEventImpression;
using AppEventForSingularEvent::SendCrossPromotionEvent;
using AppEventForSingularEvent::SendPurchaseEvent;

}  // namespace AppEventForAppsFlyer
}  // namespace solvanta
