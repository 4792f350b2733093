/*
 * Turns game tables into the test store's products and writes receipts for them. List gathers the
 * priced rows from both tables, then looks each asked id up and describes it in the chosen
 * currency. WriteReceipt signs the purchase text and packs it into further layers of JSON.
 */
#include "standin/sdk/StoreCatalogue.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "platform/Clock.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/Signature.h"

namespace solvanta::standin::StoreCatalogue {
namespace {

using platform::Json;
using platform::Product;

// Leads each product id: a row named "gems" is sold as "zq_gems".
constexpr std::string_view ProductPrefix = "zq_";
constexpr size_t TokenBytes = 16;

struct Currency {
    const char* code;
    const char* symbol;
    // Multiplies the table price: 499 is 4.99 at 0.01 and 748.5 at 1.5, before rounding.
    double perCent;
    int decimals;
};

constexpr Currency Currencies[] = {
    {"USD", "$", 0.01, 2}, {"EUR", "€", 0.01, 2}, {"GBP", "£", 0.01, 2}, {"JPY", "¥", 1.5, 0}};

const Currency& ChosenCurrency() {
    for (const Currency& currency : Currencies) {
        if (currency.code == Service<platform::Settings>().Get("store_currency")) return currency;
    }
    return Currencies[0];
}

// Products are the rows, anywhere in a table, that have a name and a price.
void CollectRows(const Json& node, Json& rows) {
    if (node.Has("name") && node.Has("price"))
        rows.Set(std::string(ProductPrefix) + node["name"].AsString(), node);
    // Goes on below a row already taken, so a priced row nested inside another is found too.
    for (const Json& item : node.Items()) CollectRows(item, rows);
    for (const Json::Member& member : node.Members()) CollectRows(member.value, rows);
}

Product Describe(const std::string& id, const Json& row, const Currency& currency) {
    // An id without a row still gets an entry, so List returns one product for each id asked for,
    // in the same order.
    if (row.IsNull()) return {.id = id, .storeId = id};
    const double scale = std::pow(10, currency.decimals);
    // Rounds to the decimals the currency has: in JPY the scale is 1 and 748.5 becomes 749; in USD
    // it is 100 and 4.99 stays.
    const double price = std::round(row["price"].AsInt() * currency.perCent * scale) / scale;
    const std::string title =
        fmt::format("{} jewels{}", row["cash"].AsInt(), row.Has("goods") ? " and extras" : "");
    return {.id = id,
            .storeId = id,
            .isAvailable = true,
            .title = title,
            .description = "A test purchase of " + title,
            .currencyCode = currency.code,
            .price = price,
            .priceText = fmt::format("{}{:.{}f}", currency.symbol, price, currency.decimals)};
}

}  // namespace

std::vector<Product> List(const std::vector<std::string>& ids) {
    Json rows;
    for (const char* table : {"content/tables/shop.json", "content/tables/events.json"}) {
        CollectRows(Json::Parse(Assets::Read(table)).value_or(Json()), rows);
    }
    std::vector<Product> products;
    for (const std::string& id : ids) products.push_back(Describe(id, rows[id], ChosenCurrency()));
    return products;
}

std::string WriteReceipt(const Product& product) {
    const std::string token = platform::RandomToken(TokenBytes);
    const int64_t now = Service<platform::Clock>().UtcNow().time_since_epoch() / std::chrono::milliseconds(1);
    // Kept as text because the signature is made over exactly these characters; the payload has to
    // carry the same string unchanged.
    const std::string purchase = Json::Object({{"orderId", "TEST." + platform::RandomToken(TokenBytes / 2)},
                                               {"packageName", "solvanta"},
                                               {"productId", product.storeId},
                                               {"purchaseTime", now},
                                               {"purchaseState", 0},
                                               {"developerPayload", ""},
                                               {"purchaseToken", token}})
                                     .Dump();
    // The price goes out in millionths, so 4.99 becomes 4990000; rounding keeps an inexact double
    // from falling one short.
    const Json details = Json::Object({{"productId", product.storeId},
                                       {"type", "inapp"},
                                       {"price", product.priceText},
                                       {"price_amount_micros", std::llround(product.price * 1e6)},
                                       {"price_currency_code", product.currencyCode},
                                       {"title", product.title},
                                       {"description", product.description}});
    const std::string signature =
        platform::Sign(Service<platform::Settings>().Get("store_signing_key"), purchase);
    const Json payload = Json::Object(
        {{"json", purchase}, {"signature", signature}, {"skuDetails", Json::Array({details.Dump()})}});
    // The payload is text inside text, so a reader parses this object, then Payload, then json.
    // TransactionID repeats the purchaseToken.
    return Json::Object({{"Store", "StandIn"}, {"TransactionID", token}, {"Payload", payload.Dump()}}).Dump();
}

}  // namespace solvanta::standin::StoreCatalogue
