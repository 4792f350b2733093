/*
 * Holds the sale's end time, the steps being asked for and the bonus flag, beside a record kept in
 * the player's UserInfo. InitSaleSystem resets all of these for a new record and starts the timer
 * that feeds the icons. Taken steps are appended to the record, and that list decides whether a
 * step, the popup or the bonus is still open.
 */
#include "shop/sale/SaleSystem.h"

#include "data/DataManager.h"
#include "data/Lookup.h"
#include "data/time/Now.h"

namespace solvanta {

const SaleSpec& SaleSystem::SaleInfo() {
    static const SaleSpec NoSale;
    const std::optional<SaleSpec>& sale = DataManager::UserInfo().ev_saleInfo;
    return sale ? *sale : NoSale;
}

void SaleSystem::InitSaleSystem(std::optional<SaleSpec> spec) {
    // Ends the earlier timer, so a second login reply does not leave two ticking.
    StopAllRoutines();
    pendingSteps.clear();
    isBonusClaimed = false;
    UpdateLeagueRemainTime(spec ? spec->remain_time : 0);
    DataManager::UserInfo().ev_saleInfo = spec;
    if (spec) StartRoutine(CoUpdateTimer());
}

void SaleSystem::UpdateLeagueRemainTime(int seconds) {
    constexpr std::chrono::seconds Grace{2};
    saleEndTime = LocalNow();
    // 60 seconds from the server end the sale 62 seconds from now, while 0 ends it at once.
    if (seconds > 0) saleEndTime += std::chrono::seconds(seconds) + Grace;
}

bool SaleSystem::IsAbleToShowSale() const {
    return !GetBuyList().empty() && std::ssize(GetBuyedList()) < StepCount && IsOnSale() &&
           DataManager::MyInfo().GetCurrentGameLevel() >= SaleInfo().unlock_level;
}

int SaleSystem::GetSaleRemainSeconds() const {
    // Parts of a second are cut off, so 0.9 seconds left already reads as 0 and the sale is over.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(saleEndTime - LocalNow());
    return static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT32_MAX));
}

void SaleSystem::SetPurchaseList(PurchaseList step) {
    if (auto& sale = DataManager::UserInfo().ev_saleInfo) sale->purchase_list.push_back(step);
}

bool SaleSystem::IsTaken(int pid) const {
    return FindRow(GetBuyedList(), &PurchaseList::pay_id, pid) != nullptr;
}

bool SaleSystem::BeginBonus() {
    // The count is tested first, so asking too early does not raise the flag.
    return std::ssize(GetBuyedList()) >= StepCount && !std::exchange(isBonusClaimed, true);
}

void SaleSystem::EndBonus(bool paid) {
    isBonusClaimed = paid;
    // With nothing left in the sale, its icons go.
    if (paid) UpdateLeagueRemainTime(0);
}

Routine SaleSystem::CoUpdateTimer() {
    Tick();
    do {
        co_await Seconds(1);
        Tick();
    } while (IsOnSale());
}

void SaleSystem::Tick() const {
    onLobbyTimeUpdate(GetSaleRemainSeconds());
    onLobbyTimeUpdatebutton(GetSaleRemainSeconds());
}

}  // namespace solvanta
