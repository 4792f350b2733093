/*
 * Answers questions about readiness by asking the networks at the moment of the call, and sends
 * show, load and close requests through one CombinedAdvertisement per registered format. Those
 * entries refer to _advertisementsServices itself, so they see later changes to the ranking.
 * Networks have to be added before Initialize and Register, since both reach only those in the
 * list at that time.
 */
#include "services/ads/networks/CombinedAdvertisementsService.h"

#include <algorithm>

#include "services/core/Log.h"

namespace solvanta::Halvex::Ads {

void CombinedAdvertisementsService::AddService(int weight, std::shared_ptr<IAdvertisementsService> service) {
    _advertisementsServices.push_back({weight, std::move(service)});
    // Stable, so equal weights keep the order in which they were added: a at 1, b at 5, then c at
    // 5 gives b, c, a.
    std::stable_sort(_advertisementsServices.begin(), _advertisementsServices.end());
}

void CombinedAdvertisementsService::Initialize() {
    for (const auto& ranked : _advertisementsServices) ranked.Service->Initialize();
}

bool CombinedAdvertisementsService::IsAvailable() const {
    return std::ranges::any_of(_advertisementsServices,
                               [](const auto& ranked) { return ranked.Service->IsAvailable(); });
}

bool CombinedAdvertisementsService::IsAdReady(AdType adType) const {
    return std::ranges::any_of(_advertisementsServices,
                               [=](const auto& ranked) { return ranked.Service->IsAdReady(adType); });
}

bool CombinedAdvertisementsService::IsAdsShowing(AdType adType) const {
    return std::ranges::any_of(_advertisementsServices,
                               [=](const auto& ranked) { return ranked.Service->IsAdsShowing(adType); });
}

void CombinedAdvertisementsService::Register(AdType adType, const std::string& adUnit) {
    for (const auto& ranked : _advertisementsServices) ranked.Service->Register(adType, adUnit);
    // The networks have been told by now, on every call; the entry is made just once per format.
    if (adType == AdType::None || adUnit.empty() || _adsTable.contains(adType)) return;
    if (!IsFormat(adType)) return Util::Log::Error("There is no type for {0}!", ToString(adType));
    _adsTable.try_emplace(adType, _advertisementsServices).first->second.Initialize(adType);
}

void CombinedAdvertisementsService::Show(AdType adType, ResultCallback resultCallback, std::any adEventData) {
    // A refusal runs the callback inside this call, as neither a success nor a cancel, and
    // adEventData is dropped.
    if (!IsAvailable() || !_adsTable.contains(adType)) return resultCallback(false, false, adType);
    _adsTable.at(adType).Show(std::move(resultCallback), std::move(adEventData));
}

void CombinedAdvertisementsService::LoadAd(AdType adType) {
    if (_adsTable.contains(adType)) _adsTable.at(adType).LoadAd();
}

void CombinedAdvertisementsService::CloseAds(AdType adType) {
    if (_adsTable.contains(adType)) _adsTable.at(adType).Close();
}

BannerRect CombinedAdvertisementsService::GetBannerSize() const {
    for (const auto& ranked : _advertisementsServices) {
        // In rank order, so the heaviest network with a banner up decides.
        if (ranked.Service->IsAdsShowing(AdType::Banner)) return ranked.Service->GetBannerSize();
    }
    return {};
}

platform::TimePoint CombinedAdvertisementsService::GetWatchedTime(AdType) const {
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace solvanta::Halvex::Ads
