// Shows the piggy bank and sells what is in it.
#pragma once

#include "framework/popup/DefaultPopup.h"
#include "services/analytics/AppEventTypes.h"

namespace solvanta {

// WAITING
class PopUpPiggyBank : public DefaultPopup {
public:
    Enum_Purchase_Access_Type accessType{};
};

}  // namespace solvanta
