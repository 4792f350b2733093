// The piggy bank during a run: the server's last word on it, and when its popup should open by itself.
#pragma once

#include "engine/core/Signal.h"
#include "shop/piggy/PiggyBankData.h"

namespace solvanta {

struct PiggyBankInfo {
    PiggyBankData piggyBankData;
    Observable<int> piggyBankSaveCountObsever;
    Signal<> dataChangeObserver;

    // Replaces the record and tells both observers.
    void SetData(const PiggyBankData& data);
    void UpdateSaveCount(int jewels) { piggyBankData.piggySavedCoin += jewels; }

    bool IsOnPiggy() const;
    bool CanUsePiggy() const { return IsOnPiggy() && piggyBankData.isLoaded; }
    bool IsFull() const;

    void SaveIsNewMemberCache();
    void SaveIsFirstFullCache();
    void ClearIsFirstFullCache();

    // True for a player who has never seen the bank, and once each time that it is found full.
    bool CanAutoPopUpByCache();
};

}  // namespace solvanta
