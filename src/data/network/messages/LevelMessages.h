// The requests and replies of downloading and playing levels, and of items, jewels and ads.
#pragma once

#include <vector>

#include "data/levels/LevelData.h"
#include "data/network/NetLevelEndParams.h"
#include "data/network/NetMessage.h"
#include "services/analytics/AppEventTypes.h"
#include "shop/ads/ADSpec.h"

namespace solvanta::TWGFramework::Network {

using Net_LevelLoadResult = Net_Result<LevelData>;

// Message takes both Route and Reply from the request type, so a request without either does not
// compile with it. The Message constructor turns the record into JSON at once, so gid and the
// fields of the other requests must be set before the Message is built; a later change is not
// sent.
struct Net_LevelLoad {
    static constexpr NetRoute Route{"Net_LevelLoad", "/game/get_game_data", Enum_NetMessageType::level_load};
    using Reply = Net_LevelLoadResult;

    int gid = 0;
    RECORD_FIELDS(gid)
};

// game_level_version stands beside data rather than inside it. The field list continues from
// Net_ResultBase, not from Net_Result, so it has to name data itself; dropping data there would
// leave the levels off the list.
struct Net_LoadNewLevelsResult : Net_Result<std::vector<LevelData>> {
    int game_level_version = 0;
    RECORD_FIELDS_AFTER(Net_ResultBase, game_level_version, data)
};

struct Net_LoadNewLevels {
    static constexpr NetRoute Route{"Net_LoadNewLevels", "/game/get_new_game_data",
                                    Enum_NetMessageType::load_new_levels};
    using Reply = Net_LoadNewLevelsResult;

    int from_level = 0;
    int to_level = 0;
    // The reply carries a field of the same name, so a level version travels in both directions.
    int game_level_version = 0;
    RECORD_FIELDS(from_level, to_level, game_level_version)
};

struct LevelStartData {
    std::vector<int> remainItems;  // The start boosters.
    RECORD_FIELDS(remainItems)
};
using NetLevelStartResult = Net_Result<LevelStartData>;

// Marked MustSend, as are the other requests here that report play or change what the player owns;
// the two level loads and Net_ADView leave the delivery at its default.
struct Net_LevelStart {
    static constexpr NetRoute Route{"Net_LevelStart", "/game/start", Enum_NetMessageType::game_play_start,
                                    Delivery::MustSend};
    using Reply = NetLevelStartResult;

    int gid = 0;
    // Integers rather than bools: 0 means the booster was not used.
    int special_ball_1 = 0;  // 1 when the rocket is used,
    int special_ball_2 = 0;  // the TNT,
    int special_ball_3 = 0;  // the wild.
    int special_ball_move3 = 0;
    RECORD_FIELDS(gid, special_ball_1, special_ball_2, special_ball_3, special_ball_move3)
};

struct NetPartyTimeDataOnLevelEnd {
    int code = 0;
    bool available = false;
    int step = 0;
    int oneClearReainTime = 0;
    RECORD_FIELDS(code, available, step, oneClearReainTime)
};

// Has its own result, code and error, so the party time part can be refused while the level end
// around it succeeds.
struct NetPartyTimeResultDataOnLevelEnd {
    bool result = false;
    int code = 0;
    int error = 0;
    // Test this before use, even when the record itself is there: the whole record is optional in
    // LevelEndData, and data is optional again in here.
    std::optional<NetPartyTimeDataOnLevelEnd> data;
    RECORD_FIELDS(result, code, error, data)
};

// A base for LevelEndData as well as the data of the extra coins reply, so that both replies name
// the coins alike.
struct EarnedCoinsData {
    int user_earn_coins = 0;
    RECORD_FIELDS(user_earn_coins)
};

struct NetLevelEndExtraCoinsResult : Net_Result<EarnedCoinsData> {
    // Precondition: data holds a value. Call it from a reply handler, which runs only once
    // IsComplete has accepted the reply.
    int ResultCoinFromServer() const { return data->user_earn_coins; }
};

// The field list continues from EarnedCoinsData, which keeps user_earn_coins at the same level as
// game_result and not in a nested object.
struct LevelEndData : EarnedCoinsData {
    bool game_result = false;
    std::vector<int> remainItems;  // The in-level items.
    // Empty when there is no party time result to go with the level end.
    std::optional<NetPartyTimeResultDataOnLevelEnd> oneClearResult;
    RECORD_FIELDS_AFTER(EarnedCoinsData, game_result, remainItems, oneClearResult)
};

struct NetLevelEndResult : Net_Result<LevelEndData> {
    int ResultCoinFromServer() const { return data->user_earn_coins; }
    // Returns a reference into the reply, which the handlers of the Message own. Copy the list if
    // it is needed after the handler has returned. As with the coins, data must hold a value.
    const std::vector<int>& ResultItemsFromServer() const { return data->remainItems; }
};

// Reports the outcome of a level, won or lost, in one record: the items left, the coins, and what
// was used on the way. A new member also has to go into RECORD_FIELDS, since that list is separate
// from the declarations.
struct Net_LevelEnd {
    static constexpr NetRoute Route{"Net_LevelEnd", "/game/end", Enum_NetMessageType::game_play_end,
                                    Delivery::MustSend};
    using Reply = NetLevelEndResult;

    int gid = 0;
    int table_version = 0;
    bool game_result = false;
    std::vector<int> remain_items;
    int earn_coins = 0;
    int remain_moves = 0;
    bool view_ad = false;
    bool use_cash = false;
    int ingameItem1 = 0, ingameItem2 = 0, ingameItem3 = 0, ingameItem4 = 0;
    int addMove3 = 0;
    int addMove5 = 0;
    std::vector<IngamePlayDataBigQuery> bigQuery;
    RECORD_FIELDS(gid, table_version, game_result, remain_items, earn_coins, remain_moves, view_ad, use_cash,
                  ingameItem1, ingameItem2, ingameItem3, ingameItem4, addMove3, addMove5, bigQuery)
};

// Repeats earn_coins, view_ad and use_cash of Net_LevelEnd for the same gid field, but goes to its
// own path with its own message type. Its reply brings back coins only, without items or a game
// result.
struct Net_LevelEnd_ExtraCoins {
    static constexpr NetRoute Route{"Net_LevelEnd_ExtraCoins", "/game/end_extra_coins",
                                    Enum_NetMessageType::game_play_end_extra_coins, Delivery::MustSend};
    using Reply = NetLevelEndExtraCoinsResult;

    int gid = 0;
    int earn_coins = 0;
    bool view_ad = false;
    bool use_cash = false;
    RECORD_FIELDS(gid, earn_coins, view_ad, use_cash)
};

// The reply is the bare result with no data, so a handler learns only whether the server accepted
// the index.
struct Net_TutorialFinish {
    static constexpr NetRoute Route{"Net_TutorialFinish", "/logs/set_tutorial",
                                    Enum_NetMessageType::tutorial_state_update, Delivery::MustSend};
    using Reply = Net_ResultBase;

    int tutorial_index = 0;
    RECORD_FIELDS(tutorial_index)
};

// Gives what remains after the purchase, not what was spent or added: with 50 jewels, a price of
// 20 would be answered by a remain_cash of 30.
struct ItemPurchaseData {
    int remain_cash = 0;
    int remain_item = 0;
    RECORD_FIELDS(remain_cash, remain_item)
};
using Net_IngameItemPurchaseResult = Net_Result<ItemPurchaseData>;

struct Net_IngameItemPurchase {
    static constexpr NetRoute Route{"Net_IngameItemPurchase", "/item/buy",
                                    Enum_NetMessageType::ingame_item_purchase, Delivery::MustSend};
    using Reply = Net_IngameItemPurchaseResult;

    int iid = 0;
    int bundle_id = 0;
    RECORD_FIELDS(iid, bundle_id)
};

// Unlike the purchase, the reply brings no remaining count, so a caller that shows one has to
// count the use itself.
struct Net_IngameItemUse {
    static constexpr NetRoute Route{"Net_IngameItemUse", "/item/use", Enum_NetMessageType::ingame_item_use,
                                    Delivery::MustSend};
    using Reply = Net_ResultBase;

    int iid = 0;
    RECORD_FIELDS(iid)
};

// remain_cash stands beside the result fields and not inside data, so it is read straight from the
// reply, without a data value to test first.
struct Net_UseJewelResult : Net_ResultBase {
    int remain_cash = 0;
    RECORD_FIELDS_AFTER(Net_ResultBase, remain_cash)
};

struct Net_UseJewel {
    static constexpr NetRoute Route{"Net_UseJewel", "/cash/use", Enum_NetMessageType::use_jewel,
                                    Delivery::MustSend};
    using Reply = Net_UseJewelResult;

    // The braces start the type at its zero value, so a caller has to choose the real one before
    // sending.
    Enum_JewelUseType type{};
    int phase = 0;
    RECORD_FIELDS(type, phase)
};

// Shares the ad_reward message type with Net_ADReward. Code that goes by the type alone cannot
// tell the two apart; the route's name and path can.
struct Net_ADView {
    static constexpr NetRoute Route{"Net_ADView", "/ad/view", Enum_NetMessageType::ad_reward};
    using Reply = Net_ResultBase;

    TO_SERVER_LOG_ADID aid{};
    RECORD_FIELDS(aid)
};

struct AdRewardData {
    int remain_item = 0;
    RECORD_FIELDS(remain_item)
};
using Net_ADRewardResult = Net_Result<AdRewardData>;

// Unlike Net_ADView it must be sent, and it answers with the count of the item that remains after
// the reward.
struct Net_ADReward {
    static constexpr NetRoute Route{"Net_ADReward", "/ad/get_reward", Enum_NetMessageType::ad_reward,
                                    Delivery::MustSend};
    using Reply = Net_ADRewardResult;

    int reward_id = 0;
    int reward_num = 0;
    RECORD_FIELDS(reward_id, reward_num)
};

}  // namespace solvanta::TWGFramework::Network
