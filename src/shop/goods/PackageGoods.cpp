/*
 * Credits a package's lines and chooses the icon and label of each. Unlimited lives take their own
 * way in every step, as their counts are seconds: they go to LifeSystem, share one icon and are
 * labelled in units of time. The other lines go to the player's data.
 */
#include "shop/goods/PackageGoods.h"

#include <fmt/core.h>

#include "data/DataManager.h"
#include "levelflow/life/LifeSystem.h"

namespace solvanta {
namespace {

using Icon = Enum_PackageItemDetailType;

constexpr int SecondsAMinute = 60;
constexpr int SecondsAnHour = 3600;

}  // namespace

void AddPackageItem(const PackageContents& package) {
    for (const GoodsLine& line : package.Lines()) {
        // An empty pair may stand between filled ones, so the loop goes on instead of stopping.
        if (line.count == 0) continue;
        if (IsUnlimitedLifeItem(line.id)) {
            LifeSystem::Instance()->AddUnlimitedLife(line.count);
        } else {
            DataManager::MyInfo().UpdateReward(line.id, line.count);
        }
    }
}

Icon GetEnumPackageItemPieceType(int id) {
    if (IsUnlimitedLifeItem(id)) return Icon::icon_unlimited_life;
    const auto key = static_cast<Icon>(id);
    // The cast accepts any int, so the range test has to follow it: code 7 keeps its icon, while 1
    // and 1000 fall back to the first item's.
    return key >= Icon::img_ingame_item_1 && key <= Icon::UFO ? key : Icon::img_ingame_item_1;
}

Sprite GetGoodsIcon(Icon key) {
    switch (key) {
        case Icon::img_ingame_item_1: return Sprite::Named("board/item-punch-gun");
        case Icon::img_ingame_item_2: return Sprite::Named("board/item-dart-vertical");
        case Icon::img_ingame_item_3: return Sprite::Named("board/item-dart-horizontal");
        case Icon::img_ingame_item_4: return Sprite::Named("board/item-shuffle");
        case Icon::R1_b5: return Sprite::Named("board/rocket");
        case Icon::T_b5: return Sprite::Named("board/tnt");
        case Icon::UFO: return Sprite::Named("board/goal-ufo");
        case Icon::icon_unlimited_life:
        case Icon::icon_life_1hr:
        case Icon::icon_life_2hr: return Sprite::Named("ui/heart-unlimited");
    }
    // Reached by a key that matches no enumerator, which a cast can produce.
    return {};
}

std::string GetPackageLineLabel(GoodsLine line) {
    // Integer division drops the rest: 7200 gives 2h, and 5400 gives 1h.
    return IsUnlimitedLifeItem(line.id) ? fmt::format("{}h", line.count / SecondsAnHour)
                                        : fmt::format("x{}", line.count);
}

std::string GetSaleLineLabel(GoodsLine line) {
    // Only times below an hour are told in minutes: 1800 gives 30m, while 3600 goes on to the hour
    // label and gives 1h.
    if (IsUnlimitedLifeItem(line.id) && line.count < SecondsAnHour)
        return fmt::format("{}m", line.count / SecondsAMinute);
    return GetPackageLineLabel(line);
}

}  // namespace solvanta
