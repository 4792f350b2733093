/*
 * Weighs the running counts of clears and fails against the ad slot data. A clear only sets
 * canShowInterstitialAD for later, while a fail shows the ad on the spot; both start their count
 * anew once an ad is due. The clear count is raised here, the fail count by the caller.
 */
#include "levelflow/result/Interstitials.h"

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "services/ads/GoogleMobileAdsManager.h"
#include "services/analytics/AppEventManager.h"
#include "shop/ads/UserADLimitInfo.h"

namespace solvanta::Interstitials {

void CheckAfterClear() {
    const auto run = ZezuVirurGlobalDataStorage::Instance();
    const ADSpec* slot = DataManager::userAdLimitInfo().GetADSpec(SPEC_AD_ID::INTERSTITIAL_LEVEL_COUNT_2);

    ++run->levelSuccessTotalCount;
    // The null test on slot must stay first, since later terms read through it. The count is
    // compared with >=, so an ad held back by another condition, such as the player's level,
    // becomes due on the next clear that meets them all.
    run->canShowInterstitialAD = slot && GameOptionInfo::Get().Ad_interstitial_on &&
                                 slot->ad_activation == 1 &&
                                 run->levelSuccessTotalCount >= slot->clear_count &&
                                 DataManager::UserInfo().GetCurrentGameLevel() >= slot->unlock_level &&
                                 !DataManager::MyInfo().IsPaymentUser();
    if (run->canShowInterstitialAD) run->levelSuccessTotalCount = 0;
}

void CheckAfterFail() {
    constexpr SPEC_AD_ID Slot = SPEC_AD_ID::INTERSTITIAL_LEVEL_FAIL_COUNT_2;
    UserADLimitInfo& limits = DataManager::userAdLimitInfo();
    const auto run = ZezuVirurGlobalDataStorage::Instance();
    const ADSpec* slot = limits.GetADSpec(Slot);
    if (!slot || limits.IsLimited(Slot) || !GameOptionInfo::Get().Ad_interstitial_on) return;
    if (run->levelFailTotalCount != slot->clear_count) return;

    GoogleMobileAdsManager::Instance()->ShowInterstitial(
        [] { NetworkMessageFunctions::Net_ADView(TO_SERVER_LOG_ADID::INTERSTITIAL); });
    run->levelFailTotalCount = 0;
    AppEventManager::AppEvent_INTERSTITAL_AD_WATCHING_STARTED(Enum_AD_Type::Fail_Count);
}

}  // namespace solvanta::Interstitials
