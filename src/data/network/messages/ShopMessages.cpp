/*
 * Sends the purchase and live event requests and carries their replies into the player's state.
 * Each function builds a Message, gives it its handlers and enqueues it; the handlers store the
 * reply through DataManager before they call back, so a callback finds the new state in place.
 * Callbacks are captured by value because the handlers move into the event and can outlive the
 * call. Once the network client is gone, Enqueue sends nothing and neither handler is called from
 * here.
 */
#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/network/messages/Message.h"
#include "levelflow/life/LifeSystem.h"
#include "shop/purchase/AOSReceipt.h"

namespace solvanta {
namespace {

namespace Network = TWGFramework::Network;
using Network::Message;

// Compared with the code inside an event's data: 100 marks the event as loaded, and another code
// leaves isLoaded false.
constexpr int ActiveEventCode = 100;
// Compared with the error field of the reset reply, which here also carries success: an error of
// 200 is reported as true, 0 as false.
constexpr int ResetDoneCode = 200;

}  // namespace

// An unreadable receipt goes out empty, for the server to refuse.
void NetworkMessageFunctions::Net_Purchase_HardCurrency(std::string productID,
                                                        Enum_PurchaseType purchase_type,
                                                        std::string_view receipt,
                                                        Action<bool, bool> onComplete) {
    Network::Net_Purchase_HardCurrency request{std::move(productID), ToString(purchase_type)};
    const AOSReceipt parsed(receipt);
    // The data and its signature are filled in together or not at all, so the server never gets
    // one without the other from here. The payload is read only after signed data was found in it.
    if (const std::optional<ReceiptSignedData> signedData = parsed.GetSignedData()) {
        request.purchase_data = signedData->Json();
        request.data_signature = parsed.payload->signature;
    }
    // The first bool is the result of the request, the second the purchase's own isSuccess. A
    // failed request reports false and true, so the second bool alone does not prove a purchase.
    Message(request)
        .OnReply([=](auto& reply) { onComplete(reply.result, reply.data->isSuccess); })
        .OnFailed([=] { onComplete(false, true); })
        .Enqueue();
}

// The callback's true means that a reply arrived, not that the event is running; for that, read
// isLoaded.
void NetworkMessageFunctions::Net_PiggyBankInfo(Action<bool> onComplete) {
    Message(Network::Net_PiggyBank{})
        .OnReply([=](auto& reply) {
            // Set before SetData, so that the stored record carries the flag.
            reply.data->isLoaded = reply.data->code == ActiveEventCode;
            DataManager::ContentsDataInfo().PiggyBankInfo().SetData(*reply.data);
            onComplete(true);
        })
        .OnFailed([=] { onComplete(false); })
        .Enqueue();
}

// Has neither a callback nor a failure handler, so nothing here reacts when the request fails.
void NetworkMessageFunctions::Net_PartyTime_Init() {
    Message(Network::Net_PartyTime{})
        .OnReply([](auto& reply) {
            DataManager::ContentsDataInfo().PartyTimeDataOnLogin = reply.data;
            reply.data->Init();
        })
        .Enqueue();
}

void NetworkMessageFunctions::Net_STMInfo(Action<bool> onComplete) {
    Message(Network::Net_STM{})
        .OnReply([=](auto& reply) {
            reply.data->isLoaded = reply.data->code == ActiveEventCode;
            DataManager::MyInfo().SetSTMData(*reply.data);
            onComplete(true);
        })
        .OnFailed([=] {
            // Without a reply there is no new mission to store, so only the remaining time is
            // updated before the callback runs.
            DataManager::MyInfo().UpdateSTMRemainTime();
            onComplete(false);
        })
        .Enqueue();
}

// The reward comes from the reply or, when the request fails, from the game's own table. The
// callback's bool tells the two apart; it is also true when the server answered with a refusal and
// nothing was added.
void NetworkMessageFunctions::Net_STMGetReward(Action<bool> onComplete) {
    Message(Network::Net_STMReward{})
        .OnReply([=](auto& reply) {
            // result has to be tested first: a refused reply counts as complete without data, and
            // reading data would then be invalid.
            if (reply.result && reply.data->rewardInfo) AddSTMReward(*reply.data->rewardInfo);
            onComplete(true);
        })
        .OnFailed([=] {
            // The step is the number of goals below the current level. With goals 10, 20 and 30
            // and current level 21 it is 2, and the row for 2 is paid out.
            const int step = DataManager::MyInfo().GetClearedSTMStep();
            if (const STMRewardInfo* row = DataManager::GameInfo().GetSTMRewardInfo(step)) AddSTMReward(*row);
            onComplete(false);
        })
        .Enqueue();
}

void NetworkMessageFunctions::AddSTMReward(const STMRewardInfo& stmRewardInfo) {
    for (const auto [id, count] : stmRewardInfo.Lines()) {
        // A line with count 0 grants nothing, and skipping it also spares UpdateReward from
        // logging an error for an item the player has no row for.
        if (count == 0) continue;
        // Unlimited life is time and not a stock of items, so it goes to the life system instead
        // of the item list.
        if (IsUnlimitedLifeItem(id)) {
            LifeSystem::Instance()->AddUnlimitedLife(count);
        } else {
            DataManager::MyInfo().UpdateReward(id, count);
        }
    }
    DataManager::MyInfo().GetSTMData().SetTempLastRewardInfo(stmRewardInfo);
}

void NetworkMessageFunctions::Net_STMReset(Action<bool> onComplete) {
    Message(Network::Net_STMReset{})
        .OnReply([=](auto& reply) { onComplete(reply.error == ResetDoneCode); })
        .OnFailed([=] { onComplete(false); })
        .Enqueue();
}

void NetworkMessageFunctions::Net_SaleFree_Get(Action<bool> onComplete) {
    Message(Network::Net_SaleFree{})
        .OnReply([=](auto& reply) { onComplete(reply.data->success); })
        .OnFailed([=] { onComplete(false); })
        .Enqueue();
}

// An empty optional stands for a refusal as well as for a failed request; the caller cannot tell
// which.
void NetworkMessageFunctions::Net_SaleExtra_Get(Action<std::optional<NetSaleExtraReardData>> onComplete) {
    Message(Network::Net_SaleExtra{})
        .OnReply([=](auto& reply) {
            // Must come before any use of data, which a refused reply may lack.
            if (!reply.result) return onComplete(std::nullopt);
            if (reply.data->rewardInfo) onComplete(reply.data->rewardInfo);
        })
        .OnFailed([=] { onComplete(std::nullopt); })
        .Enqueue();
}

}  // namespace solvanta
