// Where an ad is offered and how far it has got, with the names that analytics knows them by.
#pragma once

#include <string>

namespace solvanta {

enum class Enum_AD_Type {
    Life_Popup,
    Booster_Slide,
    Item_Popup,
    move3_Popup,
    move3_Popup_Ingame,
    x2_Coin,
    Fail_Count,
    Clear_Count,
    Daily_Reward,
    etc
};

enum class Enum_AD_Step { AD_Start, AD_Loading_fail, AD_Not_Ready, AD_to_game, AD_Complete };

namespace EnumTypeAssist {

std::string ToADTypeString(Enum_AD_Type type);
std::string ToADStepString(Enum_AD_Step step);

}  // namespace EnumTypeAssist
}  // namespace solvanta
