// The items that can be used during a level. The values are their ids in the player's item list.
#pragma once

#include <array>

namespace solvanta {

enum class ITEM_TYPE { NONE = -1, PUNCH_GUN = 2, DART_VER = 3, SHUFFLE = 4, DART_HOR = 5 };

inline constexpr std::array ALL_ITEMS{ITEM_TYPE::PUNCH_GUN, ITEM_TYPE::DART_VER, ITEM_TYPE::SHUFFLE,
                                      ITEM_TYPE::DART_HOR};

// The item's place in ALL_ITEMS and in the item bar; -1 for any other id.
constexpr int ItemSlot(int iid) {
    const int slot = iid - static_cast<int>(ALL_ITEMS.front());
    return slot >= 0 && slot < static_cast<int>(ALL_ITEMS.size()) ? slot : -1;
}

}  // namespace solvanta
