/*
 * Connects to the platform's store, places orders and turns the store's callbacks into the outcome
 * of a purchase. One order is held at a time, and a delivery is matched to it by product id. A
 * delivery with a readable receipt goes to the order's handler or, without one, to
 * ReportUnclaimed; either way the report is queued first, the queue is then saved to disk, and
 * only after that is the product completed with the store.
 */
#include "shop/purchase/IAPStore.h"

#include <fmt/core.h>

#include "data/network/NetworkClient.h"
#include "data/network/NetworkMessageFunctions.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "services/analytics/HalvexAnalyticsManagerWrapper.h"
#include "shop/purchase/AOSReceipt.h"
#include "shop/purchase/ProductLists.h"

namespace solvanta::IAPModule {

using platform::Product;
using platform::PurchaseFailure;
using platform::Store;
using platform::StoreFailure;

void IAPStore::Initialize(Action<bool> OnInitCompleted) {
    // Stored before connecting, since OnInitialized and OnInitializeFailed both answer through it.
    handlerInitCompleted = std::move(OnInitCompleted);
    Service<Store>().Connect(
        AllProductIds(),
        {.connected = Action<>(this, &IAPStore::OnInitialized),
         .connectionFailed = Action<StoreFailure, const std::string&>(this, &IAPStore::OnInitializeFailed),
         .purchased = Action<const Product&>(this, &IAPStore::ProcessPurchase),
         .purchaseFailed = Action<const Product&, PurchaseFailure>(this, &IAPStore::OnPurchaseFailed),
         .deferred = &IAPStore::OnDeferred});
}

void IAPStore::OnInitialized() {
    for (const Product& product : Service<Store>().Products()) {
        if (!product.isAvailable) continue;
        Log::Info(fmt::format("{} - {} - {} - {} - {}", product.title, product.description,
                              product.currencyCode, product.price, product.priceText));
    }
    handlerInitCompleted(true);
}

void IAPStore::OnInitializeFailed(StoreFailure error, const std::string& message) {
    Log::Error("Billing failed to initialize!\nMessage: " + message);
    switch (error) {
        case StoreFailure::PurchasingUnavailable: Log::Info("Billing disabled!"); break;
        case StoreFailure::NoProductsAvailable: Log::Info("No products available for purchase!"); break;
        case StoreFailure::AppNotKnown:
            Log::Error("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
    handlerInitCompleted(false);
}

Product IAPStore::Find(std::string_view storeId) const {
    for (const Product& product : Service<Store>().Products()) {
        if (product.storeId == storeId && product.isAvailable) return product;
    }
    // Callers get a product in any case, so the price getters need no check; only the price text
    // is set here, the rest keeps its defaults.
    return {.priceText = "none"};
}

void IAPStore::PurchaseItem(const std::string& productID, SuccessHandler OnSuccessed, FailHandler OnFailed) {
    // The order is in place before the store is asked, so that even an immediate answer finds its
    // handlers.
    order = {productID, std::move(OnSuccessed), std::move(OnFailed)};
    Service<Store>().Buy(productID);
}

// The store may also deliver what an earlier run left unfinished, which is no answer to the present order.
IAPStore::Order IAPStore::TakeOrder(const Product& product) {
    // Taking the order empties it, so each order is answered once: a second delivery of the same
    // product finds no handler and is reported as unclaimed. A product with another id gets an
    // empty Order and leaves the waiting one untouched.
    return order.productID == product.id ? std::exchange(order, {}) : Order();
}

void IAPStore::ProcessPurchase(const Product& product) {
    // What cannot be reported is not consumed either.
    if (!AOSReceipt(product.receipt).GetSignedData())
        return OnPurchaseFailed(product, PurchaseFailure::UnreadableReceipt);

    const IAPSuccessResult result(product);
    // The handler is empty when the delivery matches no order. When there is one, it has to queue
    // the report before it returns, because the queue is saved just below.
    if (const SuccessHandler handler = TakeOrder(product).callbackIAPSuccess) {
        handler(result);
    } else {
        ReportUnclaimed(result);
    }
    // Logged for claimed and unclaimed purchases alike, but not for one with an unreadable
    // receipt, which has already left above.
    HalvexAnalyticsManagerWrapper::Instance()->LogPurchaseEvent(product);

    // Once consumed, the report is the only trace of the payment, so it has to be on disk first.
    if (NetworkClient::Instance()->SaveUnsentMessagesToFile()) Service<Store>().Complete(product);
}

void IAPStore::ReportUnclaimed(const IAPSuccessResult& result) {
    // The last argument is an empty callback: nobody waits for the server's answer here.
    NetworkMessageFunctions::Net_Purchase_HardCurrency(
        result.GetProductID(), PurchaseTypeOf(result.GetProductID()), result.GetReceipt(), {});
}

void IAPStore::OnPurchaseFailed(const Product& product, PurchaseFailure reason) {
    TakeOrder(product).callbackIAPFail({product, reason});
}

void IAPStore::OnDeferred(const Product& product) {
    Log::Info("Purchase deferred: " + product.id);
}

}  // namespace solvanta::IAPModule
