/*
 * Keeps the latest piggy bank record and decides from it, the options and two saved flags whether
 * the bank is usable, full or due to open its popup. The flags live in the preferences, so they
 * outlast a run.
 */
#include "shop/piggy/PiggyBankInfo.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "platform/Preferences.h"

namespace solvanta {
namespace {

constexpr const char* OldMemberKey = "piggyOldMember";
constexpr const char* FirstFullKey = "shownFirstFullPopUp";

platform::Preferences& Preferences() {
    return Service<platform::Preferences>();
}

}  // namespace

void PiggyBankInfo::SetData(const PiggyBankData& data) {
    piggyBankData = data;
    // The record is replaced first, so an observer that reads it sees the new values.
    piggyBankSaveCountObsever.Set(data.piggySavedCoin);
    dataChangeObserver();
}

bool PiggyBankInfo::IsOnPiggy() const {
    const GameOptionInfo& options = GameOptionInfo::Get();
    return options.Piggy_on && DataManager::MyInfo().GetCurrentGameLevel() >= options.Piggy_start_level;
}

bool PiggyBankInfo::IsFull() const {
    // An unloaded record has 0 saved of 0 needed; without the first test it would count as full.
    return piggyBankData.piggySavedCoin > 0 && piggyBankData.piggySavedCoin >= piggyBankData.piggyNeedCoin;
}

void PiggyBankInfo::SaveIsNewMemberCache() {
    Preferences().SetInt(OldMemberKey, 1);
}

void PiggyBankInfo::SaveIsFirstFullCache() {
    Preferences().SetInt(FirstFullKey, 1);
}

void PiggyBankInfo::ClearIsFirstFullCache() {
    Preferences().SetInt(FirstFullKey, 0);
}

bool PiggyBankInfo::CanAutoPopUpByCache() {
    // Asking has a side effect: the first call that finds the bank full sets the flag and returns
    // true. Later calls depend on the old-member flag alone, until ClearIsFirstFullCache arms the
    // full case again.
    if (!IsFull() || Preferences().GetInt(FirstFullKey) != 0) return Preferences().GetInt(OldMemberKey) == 0;
    SaveIsFirstFullCache();
    return true;
}

}  // namespace solvanta
