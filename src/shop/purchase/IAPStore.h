// The purchase module that talks to the platform's store. Every product is a consumable.
#pragma once

#include "shop/purchase/IAPModule.h"

namespace solvanta::IAPModule {

class IAPStore final : public IAPModule {
public:
    void Initialize(Action<bool> OnInitCompleted) override;

    // A product that the store does not list has the price "none" and 0, and no currency or title.
    std::string GetProductPriceString(std::string_view id) const override { return Find(id).priceText; }
    double GetProductPrice(std::string_view id) const override { return Find(id).price; }
    std::string GetProductCurrencyCode(std::string_view id) const override { return Find(id).currencyCode; }
    std::string GetProductTitle(std::string_view id) const override { return Find(id).title; }

    void PurchaseItem(const std::string& productID, SuccessHandler OnSuccessed,
                      FailHandler OnFailed) override;

    // For a purchase that no screen waits for. The server credits it, and the next login brings the goods.
    static void ReportUnclaimed(const IAPSuccessResult& result);

private:
    struct Order {
        std::string productID;
        SuccessHandler callbackIAPSuccess;
        FailHandler callbackIAPFail;
    };

    platform::Product Find(std::string_view storeId) const;
    Order TakeOrder(const platform::Product& product);
    void OnInitialized();
    void OnInitializeFailed(platform::StoreFailure error, const std::string& message);
    void ProcessPurchase(const platform::Product& product);
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailure reason);
    static void OnDeferred(const platform::Product& product);

    Action<bool> handlerInitCompleted;
    Order order;
};

}  // namespace solvanta::IAPModule
