// The state of the live events in this run. Never saved.
#pragma once

#include <optional>

#include "data/state/NetPartyTimeDataOnLogin.h"
#include "shop/piggy/PiggyBankInfo.h"

namespace solvanta {

class ContentsData {
public:
    std::optional<NetPartyTimeDataOnLogin> PartyTimeDataOnLogin;
    bool IsBlackFridaySessionPopUp = false;  // The sale or the seasonal pack has been shown.

    solvanta::PiggyBankInfo& PiggyBankInfo() { return piggyInfo; }
    bool IsPartyTimeAvailable() const;

private:
    solvanta::PiggyBankInfo piggyInfo;
};

}  // namespace solvanta
