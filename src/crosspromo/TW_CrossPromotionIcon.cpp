/*
 * Decides in Start whether the lobby icon stays visible, using a flag taken earlier in OnCreate,
 * and opens the banner popup on a click. Nothing here checks again, so a picture that arrives
 * after Start does not bring the icon up.
 */
#include "crosspromo/TW_CrossPromotionIcon.h"

#include "crosspromo/TW_CrossPromotionBase.h"
#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "services/analytics/AppEventForAppsFlyer.h"

namespace solvanta::TW_CrossPromotion {

void TW_CrossPromotionIcon::Bind(Binder& bind) {
    bind.Field("iconImage", iconImage);
    bind.Handler("OnClick", &TW_CrossPromotionIcon::OnClick);
}

// Read before any start hook of the scene can clear the flag.
void TW_CrossPromotionIcon::OnCreate() {
    isFirstVisitEver = DataManager::UserInfo().is_new && DataManager::IsFirstLobbyOnThisSession();
}

void TW_CrossPromotionIcon::Start() {
    // The order matters: the picture is looked up only when the player and the promotion both
    // qualify. The impression is sent only for an icon that stays on screen.
    const bool visible =
        !isFirstVisitEver && TW_CrossPromotionBase::IsReady(CrossPromotionType::LobbyIcon) && LoadPicture();
    if (visible) AppEventForAppsFlyer::SendCrossPromotionEvent("af_LobbyIcon_Impression");
    Self().SetActive(visible);
}

// The link is checked as well as the picture, since an icon without a store page would lead
// nowhere.
bool TW_CrossPromotionIcon::LoadPicture() {
    std::string targetStoreURL;
    iconImage->sprite = TW_CrossPromotionBase::Instance()->GetCrossPromotionImage(
        TW_CrossPromotionBase::IconImageFileName, targetStoreURL);
    return iconImage->sprite && !targetStoreURL.empty();
}

void TW_CrossPromotionIcon::OnClick() {
    AppEventForAppsFlyer::SendCrossPromotionEvent("af_LobbyIcon_Popup");
    TW_CrossPromotionBase::ShowPopup();
}

SOLVANTA_COMPONENT(TW_CrossPromotionIcon);

}  // namespace solvanta::TW_CrossPromotion
