/*
 * Reports the player's progress through the decoration episodes and loads it from the server. The
 * two loads hand their reply to the data hub, or nothing on failure, before the caller is told.
 * Slot choices, clears and prologues are must-send, so offline they count as done here while the
 * request waits to be sent later. Paths that depend on the type of episode are passed to Message
 * beside the request.
 */
#include "data/network/messages/EpisodeMessages.h"

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/network/messages/Message.h"
#include "data/state/DefineValues.h"
#include "engine/core/Log.h"
#include "framework/ui/UILoadingBlocker.h"
#include "framework/util/GlobalFunctions.h"

namespace solvanta {

namespace Network = TWGFramework::Network;
using Network::Message;

std::string Network::Net_EpisodeClear_Result::ToString() const {
    return fmt::format("result:{}, msgIdx:{}, Net_EpisodeClear_Result :,", result, messageIdx);
}

void NetworkMessageFunctions::Net_EpisodeProgressInfo(Action<bool> onComplete, uint32_t lastestSlotVersion) {
    Message(Network::Net_EpisodeProgressInfo{lastestSlotVersion})
        .OnReply([=](auto& reply) {
            // Moves data alone; renewedSlotInfo is a separate member of the reply and is still
            // whole for the next line.
            DataManager::SetEpisodeDataFromServer(std::move(reply.data));
            DataManager::AlteredDecorationItemSlotInfo().UpdateAlteredSlotList(reply.renewedSlotInfo);
            onComplete(true);
        })
        .OnFailed([=] {
            // The hub is called on failure too, with the same empty value as for a reply without
            // data, and then keeps its own records.
            DataManager::SetEpisodeDataFromServer(std::nullopt);
            onComplete(false);
        })
        .Enqueue();
}

void NetworkMessageFunctions::Net_SpecialEpisodeProgressInfo(Action<bool> onComplete) {
    Message(Network::Net_SpecialEpisodeProgressInfo{})
        .OnReply([=](auto& reply) {
            // This reply counts as complete without data, so the hub may get an empty value here
            // as well, and the caller still hears true.
            DataManager::SetSpecialEpisodeDataFromServer(std::move(reply.data));
            onComplete(true);
        })
        .OnFailed([=] {
            DataManager::SetSpecialEpisodeDataFromServer(std::nullopt);
            onComplete(false);
        })
        .Enqueue();
}

void NetworkMessageFunctions::Net_SwitchEpisode(int episodeCode, EPISODE_TYPE episodeType) {
    // No handlers: neither a reply nor a failure changes anything here. The path follows the type
    // passed in, whereas a slot choice and a clear use the type of the episode entered.
    Message(Network::Net_SwitchEpisode{episodeCode}, DefineValues::GetEpisodeMoveURI(episodeType)).Enqueue();
}

void NetworkMessageFunctions::Net_SelectEpisodeSlot(int episodeNo, int episodeSubNo, int slotNo, int imageIdx,
                                                    int price, uint32_t slotVersion,
                                                    Action<bool, int> onComplete) {
    // Checked before the loading blocker is shown and before anything is sent, so this way out has
    // nothing to undo. The -1 stands in for the coins left.
    if (!DataManager::MyInfo().IsEnoughToSpendCoin(price)) {
        Log::Error("돈이 없는데 여기까지 들어오면 안된다.");
        return onComplete(false, -1);
    }

    UILoadingBlocker::Instance()->ShowLoadingBlocker(true);
    // Both handlers end here. The coins are read when it runs, so a handler must change the
    // balance before it calls this. The blocker closes before the caller goes on.
    const auto finish = [onComplete](bool success) {
        UILoadingBlocker::Instance()->CloseLoadingBlocker();
        onComplete(success, DataManager::MyInfo().GetCoin());
    };
    const int itemID = GlobalFunctions::GetSlotItemCode(episodeNo, episodeSubNo, slotNo, imageIdx);
    // The price itself is not sent, just whether there was one: a price of 0 sends isPurchase as
    // false.
    Message(Network::Net_SelectEpisodeSlot{itemID, price != 0, slotVersion},
            DefineValues::GetEpisodeSaveURI(DataManager::CurrentEnteredEpisodeType()))
        .OnReply([=](auto& reply) {
            // Spends locally first to compare, then lets the server's balance win. With 500 coins
            // and a price of 200, mine is 300; if the server answers 280, the mismatch is logged
            // and the player has 280.
            const int mine = DataManager::MyInfo().SpendCoin(price);
            // Relies on IsComplete of the reply type, which demands remain_coin.
            const int theirs = *reply.data->remain_coin;
            if (mine != theirs) Log::Error(fmt::format("mine:{} != server:{} mismatch", mine, theirs));
            DataManager::MyInfo().SetCoin(theirs);
            finish(reply.result);
        })
        .OnFailed([=] {
            // The request waits in the must-send cache, so the choice stands: the coins go now and
            // the caller hears true.
            DataManager::MyInfo().SpendCoin(price);
            finish(true);
        })
        .Enqueue();
}

// A failure also completes with true, because the must-send request is kept and reaches the server
// later. False can thus come just from a reply whose result is false.
void NetworkMessageFunctions::Net_EpisodeClear(int episodeCode, Action<bool> onComplete) {
    Message(Network::Net_EpisodeClear{episodeCode},
            DefineValues::GetEpisodeClearURI(DataManager::CurrentEnteredEpisodeType()))
        .OnReply([=](auto& reply) { onComplete(reply.result); })
        .OnFailed([=] { onComplete(true); })
        .Enqueue();
}

void NetworkMessageFunctions::Net_SetEpisodePrologue(int episodeCode, EPISODE_TYPE episodeType) {
    Message(Network::Net_SetEpisodePrologue{episodeCode}, DefineValues::GetEpisodePrologueURI(episodeType))
        .Enqueue();
    // Done at once, without waiting for a reply, and on the episode entered, not on one looked up
    // by episodeCode.
    DataManager::EnteredEpisodeProgress().SetAsPlayedPrologueCutscene();
}

}  // namespace solvanta
