/*
 * Gives the texts under which the event enumerations are reported. Each list follows the order of
 * its enumerators, so a new enumerator needs its text at the same position.
 */
#include "services/analytics/AppEventTypes.h"

#include "services/core/EnumName.h"

namespace solvanta {

std::string ToString(Enum_AppEvent_ButtonType type) {
    return EnumName(type, {"LevelStart", "BluePrint", "Episode", "Slot", "Jewel", "Life", "Object", "Option",
                           "Episode_Special", "NA"});
}

std::string ToString(Enum_Purchase_Access_Type type) {
    return EnumName(type, {"LOGIN", "AFTER_LEVEL", "CLICK_ICON", "ETC"});
}

std::string ToString(Enum_JewelUseType type) {
    return EnumName(type,
                    {"None", "Move5", "FirstBoost", "Buy5Life", "X2Coin", "Ingame_Item", "Booster", "ETC"});
}

std::string ToStepLabel(IAP_PURCHASE_STEP step) {
    // The numbers in these texts are funnel stages, not enumerator values: RESTORE_REQUEST has the
    // value 7 and reads "3 - 1".
    return EnumName(step, {"0: BUY_BUTTON CLICK", "1 - 0: IAP_REQUEST", "1 - 1: IAP_SUCCESS",
                           "1 - 2: IAP_FAILED", "2 - 0: PURCHASE_REQUEST", "2 - 1: PURCHASE_SUCCESS",
                           "2 - 2: PURCHASE_FAILED", "3 - 1: RESTORE_REQUEST", "3 - 2: RESTORE_SUCCESS",
                           "3 - 3: RESTORE_FAILED", "3 - 4: RESTORE_ERROR"});
}

}  // namespace solvanta
