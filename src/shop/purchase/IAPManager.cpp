/*
 * Passes purchases and product queries from the game to a store module and hands the outcome back
 * to whoever asked. Initialize creates the module, and its answer decides isReady; until then a
 * purchase is turned down without reaching the store. The handlers of the present purchase are
 * kept in members, and the module is given this class's own methods, so analytics hear of each
 * step before the caller does.
 */
#include "shop/purchase/IAPManager.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "services/analytics/AppEventManager.h"
#include "services/social/TWAdjust.h"
#include "shop/purchase/IAPStore.h"

namespace solvanta {
namespace {

using AppEventManager::AppEvent_PURCHASE_STEP;

std::string TryGetCurrencySymbol(std::string_view isoCode) {
    constexpr std::pair<std::string_view, const char*> Symbols[] = {
        {"USD", "$"}, {"EUR", "€"},  {"GBP", "£"}, {"JPY", "¥"}, {"KRW", "₩"}, {"CNY", "¥"},
        {"INR", "₹"}, {"BRL", "R$"}, {"CAD", "$"}, {"AUD", "$"}, {"MXN", "$"}, {"CHF", "CHF"}};
    for (const auto& [code, symbol] : Symbols) {
        if (code == isoCode) return symbol;
    }
    // An unlisted code gives an empty string, which GetProductCurrencySymbol does not count as
    // cached, so its next call looks again.
    return {};
}

}  // namespace

void IAPManager::Initialize() {
    if (isReady || isInitializing) return;
    // Set before the module is asked, because the answer clears it again. After a failed answer
    // both flags are false, so a later call starts over with a new module.
    isInitializing = true;
    iapModule = std::make_unique<IAPModule::IAPStore>();
    iapModule->Initialize({this, &IAPManager::OnInitializeResult});
}

void IAPManager::OnInitializeResult(bool result) {
    isInitializing = false;
    Log::Info(std::string("IAPManager init result : ") + (result ? "True" : "False"));
    isReady = result;
}

std::string IAPManager::GetProductCurrencySymbol(std::string_view id) {
    if (currencySymbol.empty()) currencySymbol = TryGetCurrencySymbol(GetProductCurrencyCode(id));
    return currencySymbol;
}

void IAPManager::PurchaseItem(const std::string& productID, IAPModule::SuccessHandler OnPurchaseSuccess,
                              IAPModule::FailHandler OnPurchaseFail) {
    AppEvent_PURCHASE_STEP(productID, IAP_PURCHASE_STEP::IAP_REQUEST);
    OnIapSuccessed = std::move(OnPurchaseSuccess);
    OnIapFailed = std::move(OnPurchaseFail);

    if (isReady) {
        iapModule->PurchaseItem(productID, {this, &IAPManager::OnPurchaseItemSuccess},
                                {this, &IAPManager::OnPurchaseItemFail});
    } else {
        const IAPFailResult failure{{.id = productID}, platform::PurchaseFailure::NotConnected};
        // Waits for the tween instead of failing on the spot, so the caller has returned from
        // PurchaseItem before its handler runs. The failure is captured by value because the local
        // is gone by then.
        tween::After(0, {this, [this, failure] { OnPurchaseItemFail(failure); }});
    }
}

void IAPManager::OnPurchaseItemSuccess(const IAPSuccessResult& result) {
    AppEvent_PURCHASE_STEP(result.GetProductID(), IAP_PURCHASE_STEP::IAP_SUCCES);
    // Revenue is tracked ahead of the handler check, so a purchase that nobody waits for is
    // counted too.
    TWAdjust::TrackRevenue(result.GetLocalizedPrice(), result.GetIsoCurrencyCode(), result.GetReceipt());
    if (!OnIapSuccessed) return IAPModule::IAPStore::ReportUnclaimed(result);
    OnIapSuccessed(result);
}

void IAPManager::OnPurchaseItemFail(const IAPFailResult& result) {
    AppEvent_PURCHASE_STEP(result.product.id, IAP_PURCHASE_STEP::IAP_FAIL);
    OnIapFailed(result);
}

void IAPManager::OnTransactionsRestored(bool /*success*/) {
    Log::Info("Transactions restored.");
}

}  // namespace solvanta
