// The requests and replies of the decoration episodes. A route without a path takes it from DefineValues, by
// the type of episode.
#pragma once

#include "data/network/NetMessage.h"
#include "lobby/progress/AlteredDecorationItemSlotInfoContainer.h"
#include "lobby/progress/EpisodeProgressContainer.h"
#include "lobby/progress/SpecialEpisodeProgressContainer.h"

namespace solvanta::TWGFramework::Network {

// Carries two independent parts: the progress in data and the altered slots beside it. The slots
// may be empty without making the reply incomplete; a present data with no episodes does make it
// so.
struct Net_EpisodeProgressInfo_Result : Net_Result<EpisodeProgressContainer> {
    std::vector<AlteredDecorationItemSlotInfo> renewedSlotInfo;
    // Adds to the fields of the base; plain RECORD_FIELDS would name just this one.
    RECORD_FIELDS_AFTER(Net_Result, renewedSlotInfo)

    // Without data the hub keeps its own, but a career without episodes would replace it.
    bool IsComplete() const { return !data || !data->episodeProgressInfo.empty(); }
};

struct Net_EpisodeProgressInfo {
    static constexpr NetRoute Route{"Net_EpisodeProgressInfo", "/episode/info",
                                    Enum_NetMessageType::episode_progress_info};
    using Reply = Net_EpisodeProgressInfo_Result;

    uint32_t slot_version = 0;
    RECORD_FIELDS(slot_version)
};

// Accepts a reply without data, which the sender passes to the hub as an empty value, just as it
// does on failure.
struct Net_SpecialEpisodeProgressInfo_Result : Net_Result<SpecialEpisodeProgressContainer> {
    bool IsComplete() const { return true; }
};

struct Net_SpecialEpisodeProgressInfo : NoFields {
    static constexpr NetRoute Route{"Net_SpecialEpisodeProgressInfo", "/episode_special/info",
                                    Enum_NetMessageType::episode_special_progress_info};
    using Reply = Net_SpecialEpisodeProgressInfo_Result;
};

// Not marked must-send, and its sender has no failure rule. The reply type carries no data of its
// own.
struct Net_SwitchEpisode {
    static constexpr NetRoute Route{"Net_SwitchEpisode", "", Enum_NetMessageType::switch_episode};
    using Reply = Net_ResultBase;

    int episodeCode = 0;
    RECORD_FIELDS(episodeCode)
};

struct SlotSaveData {
    // Optional so that a missing balance differs from a real one of 0. With a plain int, a reply
    // without the field would empty the player's purse.
    std::optional<int> remain_coin;
    RECORD_FIELDS(remain_coin)
};

struct Net_SelectEpisodeSlot_Result : Net_Result<SlotSaveData> {
    // The balance replaces the player's own, so it must really be there.
    bool IsComplete() const { return data && data->remain_coin; }
};

struct Net_SelectEpisodeSlot {
    // Must-send because the sender takes the coins and reports success even when the request
    // fails; if it were dropped, the server would never learn of the choice.
    static constexpr NetRoute Route{"Net_SelectEpisodeSlot", "", Enum_NetMessageType::select_episode_slot,
                                    Delivery::MustSend};
    using Reply = Net_SelectEpisodeSlot_Result;

    int itemID = 0;
    // False for a slot that costs nothing.
    bool isPurchase = false;
    uint32_t slot_version = 0;
    RECORD_FIELDS(itemID, isPurchase, slot_version)
};

// Adds no fields, just a log text of its own.
struct Net_EpisodeClear_Result : Net_ResultBase {
    std::string ToString() const;
};

struct Net_EpisodeClear {
    // Must-send because the sender answers true on failure, which holds only if the server is told
    // later.
    static constexpr NetRoute Route{"Net_EpisodeClear", "", Enum_NetMessageType::episode_clear,
                                    Delivery::MustSend};
    using Reply = Net_EpisodeClear_Result;

    int episodeCode = 0;
    RECORD_FIELDS(episodeCode)
};

struct Net_SetEpisodePrologue {
    // Must-send because the sender marks the prologue as played without waiting for an answer.
    static constexpr NetRoute Route{"Net_SetEpisodePrologue", "", Enum_NetMessageType::episode_startend,
                                    Delivery::MustSend};
    using Reply = Net_ResultBase;

    int episodeCode = 0;
    RECORD_FIELDS(episodeCode)
};

}  // namespace solvanta::TWGFramework::Network
