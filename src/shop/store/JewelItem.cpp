/*
 * Turns a cid into a filled jewel card. The cid gives the product id, the catalogue row with its
 * jewels, and the rank, which picks the name and icon; the purchase handler receives the id and
 * the jewels.
 */
#include "shop/store/JewelItem.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "shop/purchase/ProductLists.h"

namespace solvanta {

namespace {

constexpr const char* ProductNames[JewelItem::ProductCount] = {
    "shop_text_jewels",      "shop_text_stackofjewels", "shop_text_pocketofjewels",
    "shop_text_bagofjewels", "shop_text_boxofjewels",   "shop_text_safeofjewels"};

const CashShopInfo* Row(int cid) {
    return DataManager::GameInfo().shopInfo.GetCashShopInfo(cid);
}

}  // namespace

bool JewelItem::IsOnSale(int cid) {
    // Cids 7 to 12 pass, 13 being the first one out. SetJewelItem relies on this for both the row
    // and the name index.
    return cid >= FirstCid && cid < FirstCid + ProductCount && Row(cid);
}

void JewelItem::Bind(Binder& bind) {
    StoreCard::Bind(bind);
    bind.Field("itemCount", itemCount);
}

void JewelItem::SetJewelItem(int cid, PurchaseHandler onClickPurchase, Enum_ItemTag tagType) {
    if (!IsOnSale(cid)) return Self().SetActive(false);

    const std::string productID = ProductId(static_cast<EnumProductList>(cid));
    const int jewels = Row(cid)->cash;
    // Cid 9 has rank 2 and takes the third name.
    const int rank = cid - FirstCid;
    SetProduct(productID, rank, ProductNames[rank], {this, [=] { onClickPurchase(productID, jewels); }});
    itemCount->SetNumber(jewels);
    SetTag(tagType);
}

SOLVANTA_COMPONENT(JewelItem);

}  // namespace solvanta
