/*
 * Gives the ad enums their analytics names; each list follows its enum's order, so a new
 * enumerator needs its name at the same place, before the separate fallback name.
 */
#include "services/ads/Enum_AD_Type.h"

#include "services/core/EnumName.h"

namespace solvanta::EnumTypeAssist {

std::string ToADTypeString(Enum_AD_Type type) {
    return EnumName(type,
                    {"Life_Popup", "Booster_Slide", "Item_Popup", "move3_Popup", "move3_Popup_Ingame",
                     "x2_Coin", "Fail_Count", "Clear_Count", "Daily_Reward"},
                    "etc");
}

std::string ToADStepString(Enum_AD_Step step) {
    return EnumName(step, {"AD_Start", "AD_Loading_fail", "AD_Not_Ready", "AD_to_game", "AD_Complete"},
                    "AD_to_game");
}

}  // namespace solvanta::EnumTypeAssist
