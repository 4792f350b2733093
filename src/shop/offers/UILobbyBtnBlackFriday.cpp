/*
 * Shows the seasonal pack's button only if the pack is on offer when the button starts. A tap
 * opens the pack's popup, or the connection popup when the player is offline or the store is not
 * ready.
 */
#include "shop/offers/UILobbyBtnBlackFriday.h"

#include "engine/assets/Binder.h"
#include "framework/popup/PopupLibrary.h"
#include "framework/popup/PopupManager.h"
#include "framework/util/GlobalFunctions.h"
#include "shop/offers/PopUpBlackFriday.h"
#include "shop/purchase/IAPManager.h"

namespace solvanta {

void UILobbyBtnBlackFriday::Bind(Binder& bind) {
    bind.Handler("OnClick", &UILobbyBtnBlackFriday::OnClick);
}

void UILobbyBtnBlackFriday::Start() {
    Self().SetActive(PopUpBlackFriday::IsOnOffer());
}

void UILobbyBtnBlackFriday::OnClick() {
    if (GlobalFunctions::IsOffline()) {
        PopupManager::ShowPopup(Popups().PopUpConnectionLost, {.showAfterActiveIsClosed = true});
    } else if (!IAPManager::Instance()->IsReady()) {
        PopupManager::ShowPopup(Popups().PopUpConnectionLost);
        // Tries the store again, so that a later tap can reach the pack.
        IAPManager::Instance()->Initialize();
    } else {
        // The access type is set right after opening, before Buy can copy it.
        PopupManager::ShowPopup<PopUpBlackFriday>(Popups().PopUpBlackFriday)
            ->SetAccessType(Enum_Purchase_Access_Type::CLICK_ICON);
    }
}

SOLVANTA_COMPONENT(UILobbyBtnBlackFriday);

}  // namespace solvanta
