// Waits for a rewarded ad to load, shows it, and tells its opener whether the reward was earned.
#pragma once

#include "framework/popup/SimplePopup.h"
#include "services/ads/Enum_AD_Type.h"

namespace solvanta {

class PopupRewardADWait : public SimplePopup {
public:
    // What every ad offer does when it is accepted. Offline it opens the connection-lost popup and reports
    // nothing; otherwise it shows the loaded ad, or waits for one in this popup.
    static void ShowRewardAD(Enum_AD_Type adType, Action<bool> completion);

    void Bind(Binder& bind) override;

    // The completion runs when the popup has closed. Offline it closes at once, and reports nothing.
    void SetPopupRewardADWait(Enum_AD_Type type, Action<bool> completion);
    void OnCancelWait();
    void Close() override;
    void OnPopupClosed() override;

private:
    void OnAdLoadedCallback();
    void ADResult(bool rewarded);

    Enum_AD_Type adType = Enum_AD_Type::etc;
    Action<bool> resutlCallback;
    bool adResult = false;
};

}  // namespace solvanta
