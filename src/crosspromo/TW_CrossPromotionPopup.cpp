/*
 * Fills the popup from the saved banner and the store link, then reports the impression and the
 * click. Start takes both from the shared promotion instance and keeps the link, which OnOpen
 * later uses to leave for the store.
 */
#include "crosspromo/TW_CrossPromotionPopup.h"

#include "crosspromo/TW_CrossPromotionBase.h"
#include "engine/Prelude.h"
#include "framework/popup/LinkPopup.h"
#include "services/analytics/AppEventManager.h"
#include "services/core/EnumName.h"

namespace solvanta::TW_CrossPromotion {

void TW_CrossPromotionPopup::Bind(Binder& bind) {
    DropInPopup::Bind(bind);
    bind.Field("bannerImage", bannerImage);
    bind.Field("backing", backing);
    bind.Field("openButton", openButton);
    bind.Field("okButton", okButton);
    bind.Handler("OnOpen", &TW_CrossPromotionPopup::OnOpen);
}

// Picture and link are judged separately. With a link but no picture, the backing and the open
// button show; with a picture but no link, the banner shows above the OK button.
void TW_CrossPromotionPopup::Start() {
    bannerImage->sprite = TW_CrossPromotionBase::Instance()->GetCrossPromotionImage(
        TW_CrossPromotionBase::BannerImageFileName, targetStoreURL);
    const bool hasPicture = static_cast<bool>(bannerImage->sprite);
    const bool hasLink = !targetStoreURL.empty();
    if (!hasPicture || !hasLink) Log::Error("Banner image is not ready !!! ");

    bannerImage->Self().SetActive(hasPicture);
    backing->SetActive(!hasPicture);
    openButton->SetActive(hasLink);
    okButton->SetActive(!hasLink);
}

void TW_CrossPromotionPopup::PlayPopupInAnimation() {
    DropInPopup::PlayPopupInAnimation();
    AppEventManager::AppEvent_CrossPromotion("Impression");
}

// A click is counted only when there is a link to open, but the popup closes either way.
void TW_CrossPromotionPopup::OnOpen() {
    if (!targetStoreURL.empty()) {
        AppEventManager::AppEvent_CrossPromotion("Click");
        LinkPopup::Open(targetStoreURL);
    }
    Close();
}

// The strings stand in the order of CrossPromotionType, so a new or moved type needs its string at
// the same position.
std::string TW_CrossPromotionPopup::GetAppEventStringByType(CrossPromotionType type) {
    return EnumName(type, {"af_LobbyIcon_Popup_Click", "af_Life0_Popup_Click", "af_FailtoLobby_Popup_Click"},
                    "CrossPromotion Type Unknown");
}

SOLVANTA_COMPONENT(TW_CrossPromotionPopup);

}  // namespace solvanta::TW_CrossPromotion
