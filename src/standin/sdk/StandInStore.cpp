/*
 * Sells test products and carries each purchase from payment to credit. Connect fills the product
 * list and hands out again what was left unfinished; Buy opens the sheet, Pay writes the receipt
 * to a file and then delivers, and Complete takes it out again. Because the file comes before the
 * delivery, a purchase cut off between the two returns at the next successful Connect. The
 * listener is called during Poll, not inside Connect or Buy.
 */
#include "standin/sdk/StandInStore.h"

#include "engine/core/Log.h"
#include "platform/FileCheck.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "standin/sdk/StoreCatalogue.h"
#include "standin/sdk/TestScreen.h"

namespace solvanta::standin {
namespace {

using platform::Files;
using platform::Json;
using platform::Product;
using platform::PurchaseFailure;

// A purchase waits here, by receipt, in some 100 bytes until the game has credited it. A longer file is not
// read, like a damaged one.
constexpr uintmax_t MaxUnfinishedFileBytes = 1 << 20;

platform::Path UnfinishedFile() {
    return Service<Files>().Persistent() / "standin" / "unfinished-purchases.json";
}

// Product ids by receipt.
Json LoadUnfinished() {
    std::optional<Json> purchases;
    const platform::KeptContent found =
        Service<Files>().ReadKept(UnfinishedFile(), MaxUnfinishedFileBytes, [&](std::string_view text) {
            const std::optional<std::string> checked = platform::FileCheck::TakeFromObject(text);
            purchases = checked ? Json::Parse(*checked) : std::nullopt;
            return purchases && purchases->IsObject();
        });
    for (const std::string& damage : found.damage) Log::Error(damage);
    return found.bytes ? std::move(*purchases) : Json::Object();
}

bool SaveUnfinished(const Json& purchases) {
    try {
        Service<Files>().Write(UnfinishedFile(), platform::FileCheck::AddToObject(purchases.Dump()));
        return true;
    } catch (const platform::FileError& error) {
        Log::Error(error.what());
        return false;
    }
}

}  // namespace

void StandInStore::Connect(const std::vector<std::string>& consumableIds, Listener newListener) {
    listener = std::move(newListener);
    // Until the answer below fills it again, an empty list makes Buy refuse with NotConnected.
    products.clear();
    Later([this, consumableIds] {
        if (connectionFailure || !IsOnline()) {
            const auto reason = connectionFailure.value_or(platform::StoreFailure::PurchasingUnavailable);
            return listener.connectionFailed(reason, "The test store cannot be reached");
        }
        products = StoreCatalogue::List(consumableIds);
        listener.connected();

        const Json unfinished = LoadUnfinished();
        for (const auto& [receipt, id] : unfinished.Members()) {
            // An id no longer on offer is still delivered, with its id and receipt alone.
            Product product = Find(id.AsString());
            product.receipt = receipt;
            Deliver(product);
        }
    });
}

void StandInStore::Buy(std::string_view productId) {
    const Product product = Find(productId);
    // Has to come before the next check: Find on an empty list gives an unavailable product, which
    // would be refused as NotListed.
    if (products.empty() || !IsOnline()) return Refuse(product, PurchaseFailure::NotConnected);
    if (!product.isAvailable) return Refuse(product, PurchaseFailure::NotListed);
    if (sheet) return Refuse(product, PurchaseFailure::Busy);

    sheet = TestScreen::Show("TestStore", [this, product](bool accepted) {
        if (!accepted) return Refuse(product, PurchaseFailure::Cancelled);
        Pay(product);
    });
    sheet->SetText("Product", product.title);
    sheet->SetText("Price", product.priceText);
}

void StandInStore::Pay(Product product) {
    product.receipt = StoreCatalogue::WriteReceipt(product);
    // Comes before the saving, so that the file and the game get the same altered text and
    // Complete can find it.
    if (tamper) tamper(product.receipt);

    Json unfinished = LoadUnfinished();
    unfinished.Set(product.receipt, product.id);
    // declinesPayment is tested first, so a purchase declined by it never reaches the file. A
    // failed save declines too, as the purchase could not outlast the run.
    if (declinesPayment || !SaveUnfinished(unfinished)) return Refuse(product, PurchaseFailure::Declined);
    Deliver(product);
}

void StandInStore::Complete(const Product& purchased) {
    Json unfinished = LoadUnfinished();
    // Removal goes by receipt, so two purchases of one product are finished separately.
    unfinished.Remove(purchased.receipt);
    SaveUnfinished(unfinished);
}

size_t StandInStore::UnfinishedCount() const {
    return LoadUnfinished().Size();
}

Product StandInStore::Find(std::string_view id) const {
    for (const Product& product : products) {
        if (product.id == id) return product;
    }
    return {.id = std::string(id)};
}

void StandInStore::Deliver(const Product& product) {
    Later([this, product] { listener.purchased(product); });
}

void StandInStore::Refuse(const Product& product, PurchaseFailure reason) {
    Later([this, product, reason] { listener.purchaseFailed(product, reason); });
}

}  // namespace solvanta::standin
