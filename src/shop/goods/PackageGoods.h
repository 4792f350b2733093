// How the goods of a package are credited, and the icon and label that show each line.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "shop/goods/PackageContents.h"

namespace solvanta {

// Icon keys; the value is the goods code.
enum class Enum_PackageItemDetailType {
    img_ingame_item_1 = 2,
    img_ingame_item_2 = 3,
    img_ingame_item_4 = 4,
    img_ingame_item_3 = 5,
    R1_b5 = 6,
    T_b5 = 7,
    UFO = 8,
    icon_unlimited_life = 19,
    icon_life_1hr = 20,
    icon_life_2hr = 21,
};

// The package's jewels are not among its lines: the purchase adds them first.
void AddPackageItem(const PackageContents& package);

// All unlimited lives share one icon, and goods without one borrow the first item's.
Enum_PackageItemDetailType GetEnumPackageItemPieceType(int id);
Sprite GetGoodsIcon(Enum_PackageItemDetailType key);

// "x3", or whole hours for unlimited lives: "2h". The sale also tells minutes: "30m".
std::string GetPackageLineLabel(GoodsLine line);
std::string GetSaleLineLabel(GoodsLine line);

}  // namespace solvanta
