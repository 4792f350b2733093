// A lobby in which every offer is open, and the means to see what a purchase did.
#pragma once

#include <fmt/format.h>

#include "engine/Engine.h"
#include "framework/popup/PopupManager.h"
#include "framework/ui/UILoadingBlocker.h"
#include "levelflow/life/LifeSystem.h"
#include "standin/sdk/Sinks.h"
#include "standin/sdk/StandInStore.h"
#include "support/LobbyTest.h"

namespace solvanta::test {

class ShopTest : public LobbyTest {
protected:
    using Account = standin::Account;
    using Good = standin::Good;
    using Names = std::vector<std::string>;

    static constexpr int LevelWithEveryOffer = 60;

    ShopTest() { framesPerSecond = 30; }

    void EnterShoppingLobby(const std::function<void(Account&)>& preset = {}) {
        Server().SetOption(standin::Option::MaxLevel, 150);
        EnterLobby(LevelWithEveryOffer, preset);
    }

    static UserInfo& Player() { return DataManager::MyInfo(); }
    static bool IsBlocked() { return UILoadingBlocker::Instance()->IsShown(); }
    static standin::StandInStore& Store() {
        return dynamic_cast<standin::StandInStore&>(Service<platform::Store>());
    }
    static auto& Events() {
        return dynamic_cast<standin::AnalyticsSink&>(Service<platform::MobileAnalytics>()).events;
    }

    // The server refuses these.
    static void ForgeReceipts() {
        Store().tamper = [](std::string& receipt) { receipt.insert(receipt.find("signature"), "no_"); };
    }

    static std::string ActivePopup() {
        const auto popup = PopupManager::GetActivePopup();
        return popup ? popup->Self().name : "";
    }

    // Jewels, coins, the pay count, and then the items.
    static std::vector<int> Holdings() {
        std::vector<int> holdings{Player().cash, Player().coin, Player().pay_count};
        for (int iid = Good::FirstItem; iid <= Good::LastItem; ++iid)
            holdings.push_back(Player().GetItemCount(iid));
        return holdings;
    }

    // The purchase events since the last call: the step's label, or the name with what tells events apart.
    static Names TakePurchaseEvents() {
        Names seen;
        for (const auto& event : std::exchange(Events(), {})) {
            std::map<std::string, std::string> values(event.parameters.begin(), event.parameters.end());
            if (event.name == "PURCHASE_STEP")
                seen.push_back(values["STEP"].substr(values["STEP"].find(": ") + 2));
            if (event.name == "PURCHASES")
                seen.push_back("PURCHASES " + values["HOW_MANY_JEWELS"] + " " + values["ACCESS_FROM"]);
            if (event.name == "JEWEL_PURCHASED_M")
                seen.push_back(values["PRODUCT_TYPE"] + " " + values["DID_CLICK_MORE_PRODUCT"]);
        }
        return seen;
    }

    // Taps a buy button and pays. The events are those that follow the store's own two.
    void Buy(const std::string& button, int jewels, Names events) {
        SCOPED_TRACE(button);
        const int jewelsBefore = Player().cash;
        const int payCountBefore = Player().pay_count;
        TakePurchaseEvents();
        Drive("tap " + button + " \n tap TestStore/Buy");
        Driver().WaitUntil([] { return !IsBlocked(); }, "the end of the purchase");

        EXPECT_EQ(Player().cash, jewelsBefore + jewels);
        EXPECT_EQ(Player().pay_count, payCountBefore + 1);
        events.insert(events.begin(), {"IAP_REQUEST", "IAP_SUCCESS"});
        EXPECT_EQ(TakePurchaseEvents(), events);
        ExpectTopBarShowsHoldings();
    }

    // Once the jewels and coins have flown in, the top bar counts what the player holds.
    void ExpectTopBarShowsHoldings() {
        Drive(fmt::format("expect-text TopBar/Jewels {} \n expect-text TopBar/Coins {}", Player().cash,
                          Player().coin));
    }

    // The server works out each grant by itself, and a login replaces what the game has counted.
    void ExpectSameAfterLogin() {
        const std::vector<int> before = Holdings();
        const int livesBefore = std::max(LifeSystem::Instance()->UnlimitedLifeTimeLeft(), 0);
        Drive("restart \n login");
        EXPECT_EQ(Holdings(), before);
        EXPECT_NEAR(Player().GetUnlimitedLifeFromServer(), livesBefore, 30);
    }
};

}  // namespace solvanta::test
