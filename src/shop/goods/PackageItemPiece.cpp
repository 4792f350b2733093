/*
 * Fills one icon and its label from a goods line, with the label made by the caller.
 */
#include "shop/goods/PackageItemPiece.h"

#include "engine/Prelude.h"
#include "shop/goods/PackageGoods.h"

namespace solvanta {

void PackageItemPiece::Bind(Binder& bind) {
    bind.Field("itemCount", itemCount);
    bind.Field("itemIcon", itemIcon);
}

void PackageItemPiece::SetItem(GoodsLine line, std::string label) {
    // Set both ways, so a piece hidden by an empty line returns with the next filled one.
    Self().SetActive(line.count != 0);
    if (line.count == 0) return;
    itemCount->SetText(std::move(label));
    itemIcon->sprite = GetGoodsIcon(GetEnumPackageItemPieceType(line.id));
}

SOLVANTA_COMPONENT(PackageItemPiece);

}  // namespace solvanta
