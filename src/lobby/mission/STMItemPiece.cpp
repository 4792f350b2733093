/*
 * Spreads one step's reward lines over a row of pieces, each showing a label and an icon or hiding
 * itself.
 */
#include "lobby/mission/STMItemPiece.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "shop/goods/PackageGoods.h"

namespace solvanta {

void STMItemPiece::ShowRewards(int step, const std::vector<Ref<STMItemPiece>>& pieces) {
    const STMRewardInfo* row = DataManager::GameInfo().GetSTMRewardInfo(step);
    // A missing row becomes an empty one, whose counts of 0 hide all the pieces.
    const auto lines = (row ? *row : STMRewardInfo{}).Lines();
    // There are five lines, so a sixth piece would make at() throw.
    for (size_t column = 0; column < pieces.size(); ++column)
        pieces[column]->SetItem(lines.at(column).count, lines.at(column).id);
}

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
