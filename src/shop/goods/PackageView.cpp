/*
 * Fills a package's display with its jewel count and goods, pairing goods lines with child pieces
 * by position.
 */
#include "shop/goods/PackageView.h"

#include "engine/Prelude.h"
#include "shop/goods/PackageItemPiece.h"

namespace solvanta {

void PackageView::Bind(Binder& bind) {
    bind.Field("jewelCount", jewelCount);
}

void PackageView::Show(int jewels, const PackageContents& goods, std::string (*label)(GoodsLine)) {
    jewelCount->SetNumber(jewels);
    const auto lines = goods.Lines();
    const auto pieces = Self().GetAllInChildren<PackageItemPiece>();
    // The shorter list sets the limit: with three lines and two pieces, the third line is not
    // shown.
    for (size_t i = 0; i < std::min(lines.size(), pieces.size()); ++i)
        pieces[i]->SetItem(lines[i], label(lines[i]));
}

SOLVANTA_COMPONENT(PackageView);

}  // namespace solvanta
