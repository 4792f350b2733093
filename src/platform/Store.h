// The store that sells consumable products for real money. Its answers come from Poll.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Service.h"

namespace solvanta::platform {

struct Product {
    std::string id;
    std::string storeId;  // What the store knows it as.
    bool isAvailable = false;
    std::string title;
    std::string description;
    std::string currencyCode;
    double price = 0;
    std::string priceText;
    std::string receipt;  // Of a purchase; never to be logged.
};

enum class StoreFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure { Cancelled, Declined, NotConnected, NotListed, Busy, UnreadableReceipt };

class Store : public Service {
public:
    struct Listener {
        std::function<void()> connected;
        std::function<void(StoreFailure, const std::string& message)> connectionFailed;

        // A purchase is delivered again at every connection until it is completed.
        std::function<void(const Product&)> purchased;
        std::function<void(const Product&, PurchaseFailure)> purchaseFailed;
        std::function<void(const Product&)> deferred;
    };

    // Replaces an earlier listener.
    virtual void Connect(const std::vector<std::string>& consumableIds, Listener listener) = 0;

    // Empty until connected.
    virtual const std::vector<Product>& Products() const = 0;
    virtual void Buy(std::string_view productId) = 0;

    // Consumes a delivered purchase.
    virtual void Complete(const Product& purchased) = 0;
};

}  // namespace solvanta::platform
