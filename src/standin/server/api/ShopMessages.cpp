// Items, spending jewels, and purchases for real money.
#include <fmt/format.h>

#include <algorithm>

#include "platform/Signature.h"
#include "platform/Url.h"
#include "standin/server/api/Call.h"
#include "standin/server/api/Events.h"

namespace solvanta::standin {
namespace {

using platform::Json;

constexpr std::string_view ProductPrefix = "zq_";
constexpr int BundlesPerItem = 3;
constexpr int JewelsForMoves = 1;
constexpr int JewelsForLives = 3;
constexpr int LivesPrice = 50;

void BuyItem(Call& call) {
    const int item = call.Int("iid", Good::FirstItem, Good::LastItem);
    // The number picks the pair of columns: bundle 2 is priced by bundle_2_price and holds
    // bundle_2_cnt items.
    const int bundle = call.Int("bundle_id", 1, BundlesPerItem);
    const Json& row = FindRow(call.tables.shop["items"], "iid", item);
    // The items follow only if the charge succeeds. The answer below carries both balances either
    // way, so the game can correct its own.
    if (call.Charge(call.account.jewels, row[fmt::format("bundle_{}_price", bundle)].AsInt())) {
        call.Grant(item, row[fmt::format("bundle_{}_cnt", bundle)].AsInt());
    }
    call.Answer(
        Json::Object({{"remain_cash", call.account.jewels}, {"remain_item", call.account.items.at(item)}}));
}

void UseItem(Call& call) {
    call.Grant(call.Int("iid", Good::FirstItem, Good::LastItem), -1);
}

void GrantAdItem(Call& call) {
    const int item = call.Int("reward_id", Good::FirstItem, Good::LastItem);
    // The range from 1 to 1 admits a single item per ad.
    call.Grant(item, call.Int("reward_num", 1, 1));
    call.Answer(Json::Object({{"remain_item", call.account.items.at(item)}}));
}

void UseJewels(Call& call) {
    const Json& movePrices = call.tables.shop["moves"];
    switch (call.Int("type")) {
        case JewelsForMoves: {
            const int phase = call.Int("phase", 1, static_cast<int>(movePrices.Size()));
            // Phases count from 1 and rows from 0, so phase 1 costs the price in the first row.
            call.Charge(call.account.jewels, movePrices.At(phase - 1)["price"].AsInt());
            break;
        }
        case JewelsForLives: call.Charge(call.account.jewels, LivesPrice); break;
        default: call.RefuseField("type");
    }
    call.reply.Set("remain_cash", call.account.jewels);
}

// Gives what the product holds; false when there is no such product or it cannot be had again.
bool Deliver(Call& call, std::string_view product) {
    if (!product.starts_with(ProductPrefix)) return false;
    // Tables name products without the prefix: zq_abc is looked up as abc.
    const Json name = product.substr(ProductPrefix.size());
    const Json& shop = call.tables.shop;
    const Json& events = call.tables.events;
    Account& account = call.account;

    const Json* row = nullptr;
    // Besides answering, this leaves row on the entry found, which the payment at the end reads.
    // The chains below stop at the first list that has the product, so row is not moved on after a
    // match.
    const auto isIn = [&](const Json& rows) { return !(row = &FindRow(rows, "name", name))->IsNull(); };
    if (isIn(events["sale"]["steps"])) {
        const int step = (*row)["pid"].AsInt();
        // Compares the pid and not the name, so a step already taken this round is not delivered
        // again under another tier's name.
        if (std::ranges::count(account.sale.taken, step) > 0) return false;
        // A late report of an earlier round's tier is paid, and takes no step of this one.
        if (!FindRow(SaleSteps(call), "name", name).IsNull()) account.sale.taken.push_back(step);
    } else if (isIn(events["piggyBank"]["banks"])) {
        // The saved jewels only show how full the bank is; what the buyer gets comes from the row,
        // like any other product. Raising the count moves CurrentBank on to the next size.
        account.piggyJewels = 0;
        ++account.piggyBanksBought;
    } else if (isIn(shop["specialOffers"])) {
        account.specialOffer.bought = true;
    } else if (!isIn(shop["jewels"]) && !isIn(shop["packages"]) && !isIn(shop["packs"])) {
        return false;
    }

    call.Grant(Good::Jewels, (*row)["cash"].AsInt());
    call.GrantGoodsOf(*row);
    ++account.payCount;
    // Together with payCount this gives the average payment, from which RenewSale picks the tier
    // of the next sale.
    account.paidCents += (*row)["price"].AsInt();
    return true;
}

bool Redeem(Call& call) {
    const std::string& product = call.Text("productID");
    const std::string signedText = platform::UnescapeUrl(call.Text("purchase_data"));
    // The signature covers the unescaped text, so that same text is verified here and parsed
    // below.
    if (!platform::VerifySignature(call.backend.keys.storePublicKey, signedText, call.Text("data_signature")))
        return false;

    const Json purchase = Json::Parse(signedText).value_or(Json());
    const std::string& token = purchase["purchaseToken"].AsString();
    // A purchase without a state reads as -1 and is turned down like any state other than 0.
    if (token.empty() || purchase["productId"].AsString() != product ||
        purchase["purchaseState"].AsInt(-1) != 0) {
        return false;
    }

    Database& database = call.backend.database;
    // A purchase already delivered is reported as a success again, but pays nothing more.
    if (database.First("SELECT account FROM receipts WHERE token = ?", {token})) return true;
    if (!Deliver(call, product)) return false;
    // Written only after delivery, so a product that was turned down leaves no receipt and may be
    // reported again.
    database.Run("INSERT INTO receipts VALUES (?, ?)", {token, call.account.id});
    return true;
}

void ReportPurchase(Call& call) {
    call.Answer(Json::Object({{"isSuccess", Redeem(call)}}));
}

}  // namespace

// All of these change balances, so they are MustSend: Serve journals the replies and can answer a
// replay from there instead of charging or paying twice.
std::vector<Message> ShopMessages() {
    return {
        {"/item/buy", Message::MustSend, BuyItem},
        {"/item/use", Message::MustSend, UseItem},
        {"/ad/get_reward", Message::MustSend, GrantAdItem},
        {"/cash/use", Message::MustSend, UseJewels},
        {"/shop/buy/cash", Message::MustSend, ReportPurchase},
    };
}

}  // namespace solvanta::standin
