// The pictures that a popup holds of the items or boosters, by item id, of which one shows.
#pragma once

#include "framework/util/Dictionaries.h"

namespace solvanta {

using ItemIcons = IntSceneObjectDictionary;

inline void ShowOnly(const ItemIcons& icons, int iid) {
    for (const auto& [id, icon] : icons) icon->SetActive(id == iid);
}

}  // namespace solvanta
