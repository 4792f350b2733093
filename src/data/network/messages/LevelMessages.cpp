/*
 * Sends what happens around a level: loading, starting and ending it, and the items, jewels and
 * ads used on the way. Try counts, analytics and the win streak are updated before the request is
 * queued, so they do not depend on an answer. A reply then brings the server's counts, which
 * replace or are checked against the player's own; a failure falls back on local records and
 * tables. A false from these senders often means that the local rule was used, not that the action
 * was refused.
 */
#include <cmath>

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/network/messages/Message.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/core/Log.h"
#include "services/analytics/AppEventManager.h"
#include "shop/purchase/PaymentManager.h"

namespace solvanta {
namespace {

namespace Network = TWGFramework::Network;
using Network::Message;

// An item without a row in the shop table is reported at a price of 0.
int UnitPrice(int iid) {
    const ShopItemInfo* row = DataManager::GameInfo().shopInfo.GetShopItemInfo(iid);
    return row ? row->UnitPrice() : 0;
}

// Predicts the count, so it must be called while the item is still on the player: with 3 held it
// gives 2.
int CountAfterUse(int iid) {
    return DataManager::MyInfo().GetItemCount(iid) - 1;
}

// The names by which analytics know the items; null for other goods.
const char* EventName(int iid) {
    using enum EnumRewardItem;
    // The id is cast unchecked, so any number may come in; the default case catches those without
    // a name.
    switch (static_cast<EnumRewardItem>(iid)) {
        case Tap_any_item_to_remove_it: return "Ingame Item - Hammer";
        case Tap_any_item_to_remove_column: return "Ingame Item - Drill";
        case Tap_any_item_to_remove_row: return "Ingame Item - Shuffle";
        case Tap_any_item_to_remove_area: return "Ingame Item - Vacuum";
        case Rocket: return "Booster - Rocket";
        case TNT: return "Booster - TNT";
        case Wild: return "Booster - Wild";
        default: return nullptr;
    }
}

// Counts tries in a row on one level. Another level starts again at 1 and also clears the count of
// bought moves: playing 7, 7, 8, 7 gives 1, 2, 1, 1.
void SetLevelTryCount(int gid) {
    UserStatisticInfo& statistics = DataManager::StatisticInfo();
    if (gid != statistics.lastPlayedLevel) {
        statistics.lastPlayedLevel = gid;
        statistics.current_level_try_count = 0;
        statistics.bought5MoveCount = 0;
    }
    ++statistics.current_level_try_count;
}

// Reports the boosters that the player pays for, and returns their ids.
std::vector<int> CheckUseBoosterOnLevelStart(int gid) {
    // The ids are copied now because the answer comes later: the failure rule must take off what
    // was chosen at the start, whatever the storage holds by then.
    std::vector<int> used;
    for (const auto& [booster, choice] : ZezuVirurGlobalDataStorage::Instance()->NormalBoosters()) {
        const int iid = used.emplace_back(static_cast<int>(booster));
        AppEventManager::AppEvent_Start_Item_Used(gid, EventName(iid), UnitPrice(iid), CountAfterUse(iid));
    }
    return used;
}

// Null unless the win-streak event is running for this player.
NetPartyTimeDataOnLogin* RunningParty() {
    // The pointer leads into the hub's own optional, so use it at once and do not keep it. Each
    // user asks again, as the event may have ended between request and reply.
    ContentsData& contents = DataManager::ContentsDataInfo();
    return contents.IsPartyTimeAvailable() ? &*contents.PartyTimeDataOnLogin : nullptr;
}

// A win raises the streak by a step, a loss clears it, and without a running event nothing
// happens.
void CheckPartyTime(bool won) {
    if (NetPartyTimeDataOnLogin* party = RunningParty()) won ? party->InCreaseStep() : party->ClearStep();
}

void TakePartyTime(const std::optional<Network::NetPartyTimeResultDataOnLevelEnd>& result) {
    NetPartyTimeDataOnLogin* party = RunningParty();
    // Without a running event, or without the event's part in the reply, the step that
    // CheckPartyTime set locally stays.
    if (!party || !result || !result->data) return;
    party->oneClearStep = result->data->step;
    party->oneClearReainTime = result->data->oneClearReainTime;
}

// Gives the coins on top of those already earned. Without an ad that is the full amount again with
// useCash and 0 otherwise; an ad takes precedence over useCash. At a rate of 1.5, 5 coins give
// 2.5, rounded to 2, and 7 give 3.5, rounded to 4.
int ExtraCoinsByTable(int earnCoins, bool watchAd, bool useCash) {
    if (!watchAd) return useCash ? earnCoins : 0;
    const float rate = DataManager::GameInfo().gameResultCalcTable.GetClearAddCoinRateByAD();
    return static_cast<int>(
        std::lrint((rate - 1) * static_cast<float>(earnCoins)));  // Halves go to the even side.
}

}  // namespace

void NetworkMessageFunctions::Net_LoadLevel(Action<bool, const LevelData*> onComplete, std::string ca_uid,
                                            int gid) {
    Message message(Network::Net_LevelLoad{gid});
    // The account id travels on the event, not in the request's fields, so it has to be set before
    // Enqueue.
    message.event.ca_uid = std::move(ca_uid);
    message
        .OnReply([=](auto& reply) {
            // The caller gets a pointer into the reply itself, not into the level store. It holds
            // only during the call, so a caller that needs the level later must copy it.
            DataManager::LevelData().UpdateLevelData(*reply.data);
            onComplete(true, &*reply.data);
        })
        .OnFailed([=] {
            // Falls back on the player's current level, which need not be the gid asked for; the
            // caller should go by the record it gets.
            const int level = DataManager::UserInfo().GetCurrentGameLevel();
            Log::Info(fmt::format("offline level data 사용 : {}", level));
            onComplete(false, DataManager::LevelData().GetLevelData(level));
        })
        .Enqueue();
}

void NetworkMessageFunctions::Net_LoadNewLevels(Action<const std::vector<LevelData>&, int> onComplete,
                                                int fromLevel, int toLevel, int gameLevelVersion) {
    // A failure gives back the version that was sent, so a caller that stores it changes nothing.
    Message(Network::Net_LoadNewLevels{fromLevel, toLevel, gameLevelVersion})
        .OnReply([=](auto& reply) { onComplete(*reply.data, reply.game_level_version); })
        .OnFailed([=] { onComplete({}, gameLevelVersion); })
        .Enqueue();
}

// The try is counted and the boosters are reported before the request is queued, so this happens
// once, with or without a connection.
void NetworkMessageFunctions::Net_LevelStart(int gid, Action<bool> onComplete) {
    SetLevelTryCount(gid);
    const std::vector<int> used = CheckUseBoosterOnLevelStart(gid);
    const ZezuVirurGlobalDataStorage& storage = *ZezuVirurGlobalDataStorage::Instance();

    // Filled from the same choice as the list above, so the request and the failure rule agree on
    // the boosters.
    Message(Network::Net_LevelStart{.gid = gid,
                                    .special_ball_1 = storage.NormalBoosters().contains(BOOSTER_IID::ROCKET),
                                    .special_ball_2 = storage.NormalBoosters().contains(BOOSTER_IID::TNT),
                                    .special_ball_3 = storage.NormalBoosters().contains(BOOSTER_IID::WILD),
                                    .special_ball_move3 = storage.ShownAdd3moveRewardAD})
        .OnReply([=](auto& reply) {
            Log::Error("resultData : " + platform::ToJsonText(reply));
            // The server's counts replace the local ones, so nothing is subtracted here;
            // subtracting as well would charge the boosters twice.
            DataManager::MyInfo().SetStartItemCount(reply.data->remainItems);
            onComplete(reply.result);
        })
        .OnFailed([=] {
            // No counts came back, so each chosen booster is taken off by one.
            for (const int iid : used) DataManager::MyInfo().UpdateItemCount(iid, -1);
            onComplete(false);
        })
        .Enqueue();
}

// The failure rule copies the coins alone, because endParams is a reference and the caller's
// object may be gone when the answer arrives.
void NetworkMessageFunctions::Net_LevelEnd(const NetLevelEndParams& endParams, Action<bool, int> onComplete) {
    // Moves the streak before the request leaves, so it is right offline too. A reply with event
    // data later overwrites the step.
    CheckPartyTime(endParams.gameResult);
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field has to go in at the same place in both.
    Message(Network::Net_LevelEnd{.gid = endParams.gid,
                                  .table_version = endParams.tableVersion,
                                  .game_result = endParams.gameResult,
                                  .remain_items = endParams.remainItems,
                                  .earn_coins = endParams.earnCoins,
                                  .remain_moves = endParams.remainMoves,
                                  .view_ad = endParams.isRewarded,
                                  .use_cash = endParams.useCash,
                                  .ingameItem1 = endParams.ingameItem1,
                                  .ingameItem2 = endParams.ingameItem2,
                                  .ingameItem3 = endParams.ingameItem3,
                                  .ingameItem4 = endParams.ingameItem4,
                                  .addMove3 = endParams.addMove3,
                                  .addMove5 = endParams.addMove5,
                                  .bigQuery = endParams.bigQuery})
        .OnReply([=](auto& reply) {
            // Counts and streak are updated before the caller is told, so it already sees the new
            // state. On failure the item counts are left alone.
            DataManager::MyInfo().SetIngameItemCount(reply.ResultItemsFromServer());
            TakePartyTime(reply.data->oneClearResult);
            onComplete(reply.result, reply.ResultCoinFromServer());
        })
        .OnFailed([onComplete, coins = endParams.earnCoins] { onComplete(false, coins); })
        .Enqueue();
}

void NetworkMessageFunctions::Net_LevelEnd_ExtraCoins(int gid, int earnCoins, bool watchAd, bool useCash,
                                                      Action<bool, int> onComplete) {
    // The failure rule works out the amount from the same three values that the request carries.
    Message(Network::Net_LevelEnd_ExtraCoins{gid, earnCoins, watchAd, useCash})
        .OnReply([=](auto& reply) { onComplete(reply.result, reply.ResultCoinFromServer()); })
        .OnFailed([=] { onComplete(false, ExtraCoinsByTable(earnCoins, watchAd, useCash)); })
        .Enqueue();
}

void NetworkMessageFunctions::Net_TutorialFinish(Enum_TutorialCode tutorialCode) {
    // No handlers, so the caller learns nothing of the outcome.
    Message(Network::Net_TutorialFinish{static_cast<int>(tutorialCode)}).Enqueue();
}

void NetworkMessageFunctions::Net_IngameItemPurchase(int iid, int bundle_id, int price,
                                                     Action<bool, int, int> onComplete) {
    Message(Network::Net_IngameItemPurchase{iid, bundle_id})
        .OnReply([=](auto& reply) {
            // The jewels are spent locally and the result compared with the server's. With 100
            // jewels and a price of 30, a reply of 65 against the local 70 is logged, and the
            // caller gets 65; this sender does not store it.
            if (const int jewels = PaymentManager::SpendJewel(price); jewels != reply.data->remain_cash) {
                Log::Error(fmt::format("Total Cash Error : {}/{}", jewels, reply.data->remain_cash));
            }
            onComplete(reply.result, reply.data->remain_cash, reply.data->remain_item);
        })
        .OnFailed([=] {
            // The purchase goes through offline as well: the jewels are gone although the caller
            // hears false, and the zeros are no real counts.
            PaymentManager::SpendJewel(price);
            onComplete(false, 0, 0);
        })
        .Enqueue();
}

void NetworkMessageFunctions::Net_IngameItemUse(int iid) {
    // Limits analytics, not the request, which is sent for any id. Ids from ROCKET up are left out
    // here, as the start boosters are reported when the level starts.
    if (const char* name = EventName(iid); name && iid < static_cast<int>(BOOSTER_IID::ROCKET)) {
        AppEventManager::AppEvent_Ingame_Item_Used(name, UnitPrice(iid), CountAfterUse(iid));
    }
    Message(Network::Net_IngameItemUse{iid}).Enqueue();
}

void NetworkMessageFunctions::Net_UseJewel(Enum_JewelUseType type, int price, Action<bool> onComplete) {
    // Phase 0 is sent for uses that have no phase of their own.
    Net_UseJewel_ForMove(type, price, 0, std::move(onComplete));
}

void NetworkMessageFunctions::Net_UseJewel_ForMove(Enum_JewelUseType type, int price, int phase,
                                                   Action<bool> onComplete) {
    // The price is not sent; it serves the local spending in both handlers.
    Message(Network::Net_UseJewel{type, phase})
        .OnReply([=](auto& reply) {
            // Here remain_cash sits on the reply itself, not in its data as for an item purchase.
            // A mismatch is logged and not corrected.
            if (const int jewels = PaymentManager::SpendJewel(price); jewels != reply.remain_cash) {
                Log::Error(fmt::format("Move5 remain cash error : {}/{}", jewels, reply.remain_cash));
            }
            onComplete(reply.result);
        })
        .OnFailed([=] {
            // As with an item purchase, false still means that the jewels were spent.
            PaymentManager::SpendJewel(price);
            onComplete(false);
        })
        .Enqueue();
}

void NetworkMessageFunctions::Net_ADView(TO_SERVER_LOG_ADID aid, Action<bool> onComplete) {
    // Shared by both handlers, so the caller is told and the outcome logged in the same order
    // either way.
    const auto finish = [onComplete](bool success) {
        onComplete(success);
        Log::Info(success ? "Net View Res Success" : "Net View Res Fail");
    };
    Message(Network::Net_ADView{aid})
        .OnReply([=](auto& reply) { finish(reply.result); })
        .OnFailed([=] { finish(false); })
        .Enqueue();
}

void NetworkMessageFunctions::Net_ADReward(int reward_id, int reward_num, Action<bool, int> onComplete) {
    // Grants nothing itself. The 0 on failure is not a count, so the caller must look at the bool
    // before using it.
    Message(Network::Net_ADReward{reward_id, reward_num})
        .OnReply([=](auto& reply) { onComplete(reply.result, reply.data->remain_item); })
        .OnFailed([=] { onComplete(false, 0); })
        .Enqueue();
}

}  // namespace solvanta
