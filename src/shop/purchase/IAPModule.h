// What the purchase facade needs of a store, and the two outcomes of a purchase.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "platform/Store.h"

namespace solvanta::IAPModule {

class IAPSuccessResult {
public:
    explicit IAPSuccessResult(platform::Product product = {}) : product(std::move(product)) {}

    const std::string& GetReceipt() const { return product.receipt; }
    const std::string& GetIsoCurrencyCode() const { return product.currencyCode; }
    double GetLocalizedPrice() const { return product.price; }
    const std::string& GetProductID() const { return product.id; }
    const platform::Product& GetProduct() const { return product; }
    const std::string& GetDescription() const { return product.description; }

private:
    platform::Product product;
};

struct IAPFailResult {
    platform::Product product;
    platform::PurchaseFailure reason;

    std::string GetReason() const;
};

using SuccessHandler = Action<const IAPSuccessResult&>;
using FailHandler = Action<const IAPFailResult&>;

// By itself a module without a store, which lets every purchase succeed with an empty result.
class IAPModule : public Tracked {
public:
    virtual ~IAPModule() = default;

    virtual void Initialize(Action<bool> OnInitCompleted) { OnInitCompleted(true); }
    virtual std::string GetProductPriceString(std::string_view /*id*/) const { return "none"; }
    virtual double GetProductPrice(std::string_view /*id*/) const { return 0; }
    virtual std::string GetProductCurrencyCode(std::string_view /*id*/) const { return ""; }
    virtual std::string GetProductTitle(std::string_view /*id*/) const { return "Title"; }
    virtual void PurchaseItem(const std::string& /*productID*/, SuccessHandler OnSuccessed,
                              FailHandler /*OnFailed*/) {
        OnSuccessed(IAPSuccessResult());
    }
};

}  // namespace solvanta::IAPModule
