// The facade for every real-money purchase, one at a time.
#pragma once

#include <memory>

#include "framework/core/Singleton.h"
#include "shop/purchase/IAPModule.h"
#include "shop/purchase/ProductLists.h"

namespace solvanta {

using IAPModule::IAPFailResult;
using IAPModule::IAPSuccessResult;

class IAPManager : public Singleton<IAPManager> {
public:
    // Does nothing while connected or connecting.
    void Initialize();
    bool IsReady() const { return isReady; }

    std::string GetProductMoneyString(std::string_view id) const {
        return Module().GetProductPriceString(id);
    }
    double GetProductPrice(std::string_view id) const { return Module().GetProductPrice(id); }
    std::string GetProductCurrencyCode(std::string_view id) const {
        return Module().GetProductCurrencyCode(id);
    }
    std::string GetProductTitle(std::string_view id) const { return Module().GetProductTitle(id); }

    // The first symbol found serves for every product.
    std::string GetProductCurrencySymbol(std::string_view id);

    // Exactly one of the two is called, in a later frame. The success handler must queue the report
    // (Net_Purchase_HardCurrency) before it returns: the queue is saved, and the purchase consumed, right
    // after. Should its owner be gone by then, the purchase is reported from here.
    void PurchaseItem(const std::string& productID, IAPModule::SuccessHandler OnPurchaseSuccess,
                      IAPModule::FailHandler OnPurchaseFail);

    void OnTransactionsRestored(bool success);

private:
    const IAPModule::IAPModule& Module() const { return iapModule ? *iapModule : storeless; }
    void OnInitializeResult(bool result);
    void OnPurchaseItemSuccess(const IAPSuccessResult& result);
    void OnPurchaseItemFail(const IAPFailResult& result);

    bool isReady = false;
    bool isInitializing = false;
    std::unique_ptr<IAPModule::IAPModule> iapModule;
    IAPModule::IAPModule storeless;
    IAPModule::SuccessHandler OnIapSuccessed;
    IAPModule::FailHandler OnIapFailed;
    std::string currencySymbol;
};

}  // namespace solvanta
