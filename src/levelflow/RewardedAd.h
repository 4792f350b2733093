// What the offers of a rewarded ad do before and after PopupRewardADWait shows it.
#pragma once

#include "engine/scene/Object.h"
#include "shop/ads/ADSpec.h"

namespace solvanta {

class Button;

namespace RewardedAd {

inline constexpr char NotRewardedLine[] = "광고 보상 획득 실패.";
inline constexpr char RequestLine[] = "OnADRewardButton button";

// True, with the connection-lost popup opened, when there is no network.
bool RefuseOffline();
bool IsLimited(SPEC_AD_ID slot);

// Tells the server of a watched ad, and counts it against its slot's limit.
void CountView(TO_SERVER_LOG_ADID report, SPEC_AD_ID slot);

}  // namespace RewardedAd

// A popup's ad button, and the grey twin that stands in for it offline.
class AdButtons {
public:
    void Bind(Binder& bind);
    void CheckNetworkForAd();
    void SetInteractable(bool interactable);

private:
    Ref<Button> btnAdActive;
    Ref<Button> btnAdDisable;
};

}  // namespace solvanta
