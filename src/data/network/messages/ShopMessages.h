// The requests and replies of real-money purchases and of the live events.
#pragma once

#include "data/network/NetMessage.h"
#include "data/state/NetPartyTimeDataOnLogin.h"
#include "lobby/mission/STMData.h"
#include "shop/piggy/PiggyBankData.h"

namespace solvanta {

// Declared outside the Network namespace because the callback of Net_SaleExtra_Get hands it on to
// callers there.
struct NetSaleExtraReardData {
    int reward_id = 0;
    int reward_cnt = 0;
    RECORD_FIELDS(reward_id, reward_cnt)
};

namespace TWGFramework::Network {

// isSuccess is apart from the reply's result: the request may be answered properly and the
// purchase still be turned down.
struct PurchaseData {
    bool isSuccess = false;
    RECORD_FIELDS(isSuccess)
};
using Net_Purchase_HardCurrencyResult = Net_Result<PurchaseData>;

struct Net_Purchase_HardCurrency {
    static constexpr NetRoute Route{"Net_Purchase_HardCurrency", "/shop/buy/cash",
                                    Enum_NetMessageType::purchase_jewel, Delivery::MustSend};
    using Reply = Net_Purchase_HardCurrencyResult;

    std::string productID;
    std::string purchase_type;
    // Taken with data_signature from one receipt. Both stay empty when the receipt cannot be read.
    std::string purchase_data;
    std::string data_signature;
    RECORD_FIELDS(productID, purchase_type, purchase_data, data_signature)
};

using Net_PiggyBankResult = Net_Result<PiggyBankData>;

// NoFields stands in for a field list, as the request has nothing to tell beyond its route.
struct Net_PiggyBank : NoFields {
    static constexpr NetRoute Route{"Net_PiggyBank", "/ev_piggy_bank/info",
                                    Enum_NetMessageType::load_piggy_bank};
    using Reply = Net_PiggyBankResult;
};

using NetPartyTimeResultDataOnLogin = Net_Result<NetPartyTimeDataOnLogin>;

struct Net_PartyTime : NoFields {
    static constexpr NetRoute Route{"Net_PartyTime", "/ev_one_clear/info",
                                    Enum_NetMessageType::load_piggy_bank};
    using Reply = NetPartyTimeResultDataOnLogin;
};

using Net_STMResult = Net_Result<STMData>;

struct Net_STM : NoFields {
    static constexpr NetRoute Route{"Net_STM", "/ev_short_mission/info", Enum_NetMessageType::load_stm_info};
    using Reply = Net_STMResult;
};

struct Net_STMRewardResult : Net_Result<STMRewardInfoWrapper> {
    // Hides the check of Net_Result so that a refusal may come without data. With result false and
    // no data the handler runs; with result true and no data the reply counts as unreadable. It is
    // not virtual and works because Message calls it on the exact Reply type, so the name and
    // signature must stay.
    bool IsComplete() const { return !result || data; }
};

// Shares load_stm_info with the info and reset requests; the name and path in the route tell them
// apart.
struct Net_STMReward : NoFields {
    static constexpr NetRoute Route{"Net_STMReward", "/ev_short_mission/reward",
                                    Enum_NetMessageType::load_stm_info};
    using Reply = Net_STMRewardResult;
};

using Net_STMResetInfo = Net_ResultBase;

// The bare result is enough, since the handler looks only at its error field.
struct Net_STMReset : NoFields {
    static constexpr NetRoute Route{"Net_STMReset", "/ev_short_mission/reset",
                                    Enum_NetMessageType::load_stm_info};
    using Reply = Net_STMResetInfo;
};

struct NetSaleData {
    bool success = false;
    RECORD_FIELDS(success)
};
using NetSaleFreeGet = Net_Result<NetSaleData>;

struct Net_SaleFree : NoFields {
    static constexpr NetRoute Route{"Net_SaleFree", "/ev_sale/get_free", Enum_NetMessageType::sale_free};
    using Reply = NetSaleFreeGet;
};

// rewardInfo is optional inside data that is itself optional, so a reader has to check the result,
// and then rewardInfo, before using the reward.
struct NetSaleExtraData {
    std::optional<NetSaleExtraReardData> rewardInfo;
    RECORD_FIELDS(rewardInfo)
};

struct NetSaleExtraGet : Net_Result<NetSaleExtraData> {
    // Follows the same rule as Net_STMRewardResult: a refusal is complete without data, so the
    // handler must look at result first.
    bool IsComplete() const { return !result || data; }
};

struct Net_SaleExtra : NoFields {
    static constexpr NetRoute Route{"Net_SaleExtra", "/ev_sale/get_extra_reward",
                                    Enum_NetMessageType::sale_free};
    using Reply = NetSaleExtraGet;
};

}  // namespace TWGFramework::Network
}  // namespace solvanta
