#include "lobby/mission/STMItemPiece.h"

#include "engine/Prelude.h"
#include "shop/goods/PackageGoods.h"

namespace solvanta {

void STMItemPiece::Bind(Binder& bind) {
    bind.Field("itemCount", itemCount);
    bind.Field("itemIcon", itemIcon);
}

void STMItemPiece::SetItem(int count, int itemType) {
    Self().SetActive(count != 0);
    if (count == 0) return;
    itemCount->SetText(GetPackageLineLabel({itemType, count}));
    itemIcon->sprite = GetGoodsIcon(GetEnumPackageItemPieceType(itemType));
}

SOLVANTA_COMPONENT(STMItemPiece);

}  // namespace solvanta
