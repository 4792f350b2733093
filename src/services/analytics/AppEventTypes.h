// The vocabulary of the app events. Events carry these by name.
#pragma once

#include <string>

namespace solvanta {

enum class Enum_AppEvent_ButtonType {
    LevelStart,
    BluePrint,
    Episode,
    Slot,
    Jewel,
    Life,
    Object,
    Option,
    Episode_Special,
    NA
};

enum class IAP_PURCHASE_STEP {
    UI_CLICK,
    IAP_REQUEST,
    IAP_SUCCES,
    IAP_FAIL,
    PURCHASE_REQUEST,
    PURCHASE_SUCCESS,
    PURCHASE_FAIL,
    RESTORE_REQUEST,
    RESTORE_SUCCES,
    RESTORE_FAIL,
    RESTORE_ERROR
};

// Where a purchase popup was opened from.
enum class Enum_Purchase_Access_Type { LOGIN, AFTER_LEVEL, CLICK_ICON, ETC };

enum class Enum_JewelUseType { None, Move5, FirstBoost, Buy5Life, X2Coin, Ingame_Item, Booster, ETC };

std::string ToString(Enum_AppEvent_ButtonType type);
std::string ToString(Enum_Purchase_Access_Type type);
std::string ToString(Enum_JewelUseType type);
std::string ToStepLabel(IAP_PURCHASE_STEP step);

}  // namespace solvanta
