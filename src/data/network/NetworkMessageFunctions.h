// One sender for each message to the game server.
//
// A sender applies the reply to the player's records, or on failure its offline rule, whatever has become of
// the caller. A first bool of a completion is false when that rule was used. After a fatal error no
// completion runs. A completion that credits the player should be made with Always.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/network/messages/AccountMessages.h"
#include "data/network/messages/LevelMessages.h"
#include "data/network/messages/ShopMessages.h"
#include "data/state/EPISODE_TYPE.h"
#include "engine/core/Action.h"
#include "shop/purchase/Enum_PurchaseType.h"

namespace solvanta {

using TWGFramework::Network::Net_CheckVersion_Result;

class NetworkMessageFunctions {
public:
    // Offline, shows the connection-lost popup and is false.
    static bool CheckNetworkStatusAndAlert();

    // Start-up.

    static void Net_CheckVersion(Action<const Net_CheckVersion_Result::Data&> onComplete);

    // Answers a new account's id, or "restart" for a known device, and nothing at all on failure.
    static void Net_AuthDevice(Action<const std::string&> onComplete);
    static void Net_Login(Action<bool> onComplete, std::string adID, std::string fbUID);

    // Levels.

    // On failure: the stored record of the player's current level, or null.
    static void Net_LoadLevel(Action<bool, const LevelData*> onComplete, std::string ca_uid, int gid);

    // The levels and their version; on failure none, and the version that was sent.
    static void Net_LoadNewLevels(Action<const std::vector<LevelData>&, int> onComplete, int fromLevel,
                                  int toLevel, int gameLevelVersion);

    // Counts the try, and takes the chosen start boosters off the player.
    static void Net_LevelStart(int gid, Action<bool> onComplete);

    // Both complete with the coins that the caller is to credit.
    static void Net_LevelEnd(const NetLevelEndParams& endParams, Action<bool, int> onComplete = {});
    static void Net_LevelEnd_ExtraCoins(int gid, int earnCoins, bool watchAd, bool useCash,
                                        Action<bool, int> onComplete = {});
    static void Net_TutorialFinish(Enum_TutorialCode tutorialCode);

    // Items, jewels and ads. These spend the jewels; the goods are for the caller to give or take.

    // Completes with the server's jewels and item count, or zeros.
    static void Net_IngameItemPurchase(int iid, int bundle_id, int price, Action<bool, int, int> onComplete);
    static void Net_IngameItemUse(int iid);
    static void Net_UseJewel(Enum_JewelUseType type, int price, Action<bool> onComplete);
    static void Net_UseJewel_ForMove(Enum_JewelUseType type, int price, int phase, Action<bool> onComplete);
    static void Net_ADView(TO_SERVER_LOG_ADID aid, Action<bool> onComplete = {});

    // Completes with the server's item count, or 0.
    static void Net_ADReward(int reward_id, int reward_num, Action<bool, int> onComplete);

    // Episodes.

    static void Net_EpisodeProgressInfo(Action<bool> onComplete, uint32_t lastestSlotVersion);
    static void Net_SpecialEpisodeProgressInfo(Action<bool> onComplete);
    static void Net_SwitchEpisode(int episodeCode, EPISODE_TYPE episodeType);

    // Spends the coins and completes with those left. Offline, this and the clear count as done: true.
    static void Net_SelectEpisodeSlot(int episodeNo, int episodeSubNo, int slotNo, int imageIdx, int price,
                                      uint32_t slotVersion, Action<bool, int> onComplete);
    static void Net_EpisodeClear(int episodeCode, Action<bool> onComplete);

    // Also marks the current episode's prologue as played.
    static void Net_SetEpisodePrologue(int episodeCode, EPISODE_TYPE episodeType);

    // The shop and live events.

    // The second bool says whether to credit the goods; offline it is true.
    static void Net_Purchase_HardCurrency(std::string productID, Enum_PurchaseType purchase_type,
                                          std::string_view receipt, Action<bool, bool> onComplete);
    static void Net_PiggyBankInfo(Action<bool> onComplete = {});
    static void Net_PartyTime_Init();
    static void Net_STMInfo(Action<bool> onComplete = {});

    // Grants the reward: the server's, or offline that of the game tables.
    static void Net_STMGetReward(Action<bool> onComplete = {});
    static void AddSTMReward(const STMRewardInfo& stmRewardInfo);
    static void Net_STMReset(Action<bool> onComplete = {});
    static void Net_SaleFree_Get(Action<bool> onComplete = {});
    static void Net_SaleExtra_Get(Action<std::optional<NetSaleExtraReardData>> onComplete = {});
};

}  // namespace solvanta
