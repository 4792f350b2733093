/*
 * Runs a purchase through its stages: the store, the report to the server, the credit and the
 * closing of the popup. Start puts up the loading blocker, and each way out, OnPurchaseFail or
 * OnReported, takes it down again. Every stage works on its own copy of the Purchase, so the steps
 * outlive the popup that started them. The functions below the stages are building blocks that
 * sellers use for their own steps.
 */
#include "shop/purchase/Purchase.h"

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "framework/ui/UILoadingBlocker.h"
#include "lobby/hud/UILobbyMain.h"
#include "services/analytics/AppEventForAppsFlyer.h"
#include "shop/goods/PackageGoods.h"
#include "shop/purchase/IAPManager.h"

namespace solvanta {

namespace {

void OnReported(const Purchase& purchase, bool wasAnswered, bool isSuccess) {
    if (!wasAnswered && purchase.logging.unsentReport) {
        Log::Error(
            "Net_Purchase_HardCurrency 전송 실패. 처리는 해아함. 온라인 되면 자동으로 서버로 재시도 함.");
    }
    UILoadingBlocker::Instance()->CloseLoadingBlocker();
    // Called without a check, unlike the other steps, so every Purchase needs a credit: calling an
    // empty std::function throws. It is skipped when the server refuses, while onEnd still runs.
    if (isSuccess) purchase.credit();
    if (purchase.onEnd) purchase.onEnd();
    // Last, so that credit and onEnd have finished before the popup starts to close.
    if (purchase.popupToClose) purchase.popupToClose->CloseWhenCurrent();
}

void OnPurchaseSuccess(const Purchase& purchase, const IAPSuccessResult& result) {
    Log::Write(purchase.logging.paid, " 구매 성공 ");
    // Runs before the report is queued and so before the server has confirmed anything; what the
    // player gains belongs in credit.
    if (purchase.beforeReport) purchase.beforeReport(result);
    NetworkMessageFunctions::Net_Purchase_HardCurrency(result.GetProductID(), purchase.type,
                                                       result.GetReceipt(),
                                                       Always([purchase](bool wasAnswered, bool isSuccess) {
                                                           OnReported(purchase, wasAnswered, isSuccess);
                                                       }));
}

void OnPurchaseFail(const Purchase& purchase) {
    UILoadingBlocker::Instance()->CloseLoadingBlocker();
    if (purchase.logging.cancelled) Log::Error(" 구매 실패 ");
    // popupToClose is left alone here, so the player can try again from the same popup.
    if (purchase.onEnd) purchase.onEnd();
}

}  // namespace

void Purchase::Start() const {
    UILoadingBlocker::Instance()->ShowLoadingBlocker();
    IAPManager::Instance()->PurchaseItem(
        productID,
        Always([purchase = *this](const IAPSuccessResult& result) { OnPurchaseSuccess(purchase, result); }),
        Always([purchase = *this](const IAPFailResult&) { OnPurchaseFail(purchase); }));
}

bool LeaveIfOffline(PopupBase& popup) {
    // True from the check means the network is up, hence the inverted result.
    if (NetworkMessageFunctions::CheckNetworkStatusAndAlert()) return false;
    popup.CloseWhenCurrent();
    return true;
}

void CreditPackage(int jewels, const PackageContents& goods) {
    DataManager::MyInfo().EarnCash(jewels);
    AddPackageItem(goods);
    // Comes after both additions, so that the top bar shows the new amounts.
    UILobbyMain::UpdateTopUIInfo();
}

void AttributePackPurchase(const IAPSuccessResult& result) {
    Log::Error("show blocking End");
    AppEventForAppsFlyer::SendPurchaseEvent(result);
}

void GiveClientSideReward(int jewels, const PackageContents& goods) {
    Log::Info("서버에서 받은 값으로 보상 주도록 수정");
    CreditPackage(jewels, goods);
    UILobbyMain::PlayJewelObtainEffect(jewels);
}

}  // namespace solvanta
