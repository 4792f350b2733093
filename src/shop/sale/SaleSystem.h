// The sale during a run: when it ends, which steps are taken or under way, and the ticks for its icons.
// The record itself is the player's, so that taken steps are saved with it.
#pragma once

#include <optional>
#include <set>

#include "framework/core/Singleton.h"
#include "platform/Clock.h"
#include "shop/sale/SaleSpec.h"

namespace solvanta {

class SaleSystem : public Singleton<SaleSystem> {
public:
    static constexpr int StepCount = 3;

    void InitSaleSystem(std::optional<SaleSpec> spec);

    bool IsOnSale() const { return GetSaleRemainSeconds() > 0; }
    bool IsAbleToShowSale() const;
    int GetSaleRemainSeconds() const;

    // Without a sale these are 0 or empty.
    int GetSalePlayCount() const { return SaleInfo().expose_playcount; }
    const std::vector<ExposeList>& GetBuyList() const { return SaleInfo().expose_list; }
    const std::vector<PurchaseList>& GetBuyedList() const { return SaleInfo().purchase_list; }
    const std::string& GetTitleImageUrl() const { return SaleInfo().title_url; }
    const std::string& GetBGImageUrl() const { return SaleInfo().bg_url; }
    const std::string& GetIconImageUrl() const { return SaleInfo().icon_url; }
    const std::string& GetIllustImageUrl() const { return SaleInfo().illust_url; }
    const std::string& GettagImageUrl() const { return SaleInfo().tag_url; }

    void SetPurchaseList(PurchaseList step);
    bool IsTaken(int pid) const;

    // A step or the bonus is asked for once at a time, and pays once. Begin is false when it may not be asked
    // for.
    bool BeginStep(int pid) { return !IsTaken(pid) && pendingSteps.insert(pid).second; }
    void EndStep(int pid) { pendingSteps.erase(pid); }
    bool BeginBonus();
    void EndBonus(bool paid);

    // Each hears the seconds left, once a second.
    void RegAction(Action<int> callback) { onLobbyTimeUpdate = std::move(callback); }
    void RegActionbutton(Action<int> callback) { onLobbyTimeUpdatebutton = std::move(callback); }
    void ClearAction() { onLobbyTimeUpdate = onLobbyTimeUpdatebutton = nullptr; }

private:
    static const SaleSpec& SaleInfo();

    void UpdateLeagueRemainTime(int seconds);
    Routine CoUpdateTimer();
    void Tick() const;

    platform::TimePoint saleEndTime{};
    std::set<int> pendingSteps;
    bool isBonusClaimed = false;
    Action<int> onLobbyTimeUpdate;
    Action<int> onLobbyTimeUpdatebutton;
};

}  // namespace solvanta
