/*
 * Shows a sale icon and registers it with SaleSystem, whose ticks then update the time left until
 * it reaches 0 and the icon hides itself. A tap opens the sale popup if the network check passes.
 */
#include "shop/sale/UISaleIcon.h"

#include "data/network/NetworkMessageFunctions.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupLibrary.h"
#include "framework/popup/PopupManager.h"
#include "framework/util/GlobalFunctions.h"
#include "shop/sale/DownloadTexture_Sale.h"
#include "shop/sale/SaleSystem.h"

namespace solvanta {

void UISaleIcon::Bind(Binder& bind) {
    bind.Field("saleTimeText", saleTimeText);
    bind.Optional("saleIcon", saleIcon);
    bind.Handler("OnClickSaleIcon", &UISaleIcon::OnClickSaleIcon);
}

void UISaleIcon::SetSaleButton(bool show) {
    Self().SetActive(show);
    if (!show) return;

    const Ref<SaleSystem> sale = SaleSystem::Instance();
    // Having a picture decides which of the two callbacks is taken. Each holds one listener, so a
    // second icon of the same kind would replace the first.
    if (saleIcon) {
        saleIcon->SetImage(sale->GetIconImageUrl());
        sale->RegActionbutton({this, &UISaleIcon::SetLeagueTimeText});
    } else {
        sale->RegAction({this, &UISaleIcon::SetLeagueTimeText});
    }
    // Fills in the time without waiting for the next tick, and hides the icon again if none is
    // left.
    SetLeagueTimeText(sale->GetSaleRemainSeconds());
}

void UISaleIcon::SetLeagueTimeText(int time) {
    if (time <= 0) return Self().SetActive(false);
    saleTimeText->SetText(GlobalFunctions::GetTimeString(time));
}

void UISaleIcon::OnClickSaleIcon() {
    if (NetworkMessageFunctions::CheckNetworkStatusAndAlert()) PopupManager::ShowPopup(Popups().PopupSale);
}

SOLVANTA_COMPONENT(UISaleIcon);

}  // namespace solvanta
