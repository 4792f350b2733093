/*
 * Finds episode records by their code and keeps the current code, the loaded EpisodeData and the
 * record of built slots in step. SetCurrentEpisodeData copies a record onto the loaded episode,
 * and SetCurrentEpisodeSlotItem writes to both once the reply reports success. Subclasses supply
 * the episode number and the order of episodes. Lookups return pointers into episodeProgressInfo,
 * which hold only until the vector grows, as it can in SyncEpisodeProgressData.
 */
#include "lobby/progress/EpisodeProgressBase.h"

#include <fmt/format.h>

#include "data/Lookup.h"
#include "data/network/NetworkMessageFunctions.h"
#include "engine/core/Log.h"
#include "lobby/episode/EpisodeData.h"

namespace solvanta {

EpisodeProgressInfo* EpisodeProgressBase::FindEpisode(int episodeCode) {
    return FindRow(episodeProgressInfo, &EpisodeProgressInfo::episodeCode, episodeCode);
}

const EpisodeProgressInfo* EpisodeProgressBase::FindEpisode(int episodeCode) const {
    return FindRow(episodeProgressInfo, &EpisodeProgressInfo::episodeCode, episodeCode);
}

EpisodeProgressInfo& EpisodeProgressBase::EpisodeOrFirst(int episodeCode) {
    if (EpisodeProgressInfo* episode = FindEpisode(episodeCode)) return *episode;
    // An empty list yields noEpisode, which is not among the recorded fields, so callers get a
    // valid reference in every case.
    return episodeProgressInfo.empty() ? noEpisode : episodeProgressInfo.front();
}

int EpisodeProgressBase::GetEpisodeIndex(int episodeCode) const {
    const EpisodeProgressInfo* episode = FindEpisode(episodeCode);
    // The distance from the start of the vector is the index: the third record gives 2, and a code
    // without a record gives -1.
    const int index = episode ? static_cast<int>(episode - episodeProgressInfo.data()) : -1;
    Log::Info(fmt::format("current episode idx is : {}", index));
    return index;
}

void EpisodeProgressBase::SetCurrentEpisodeData(std::shared_ptr<EpisodeData> episodeData) {
    currentEpisodeData = std::move(episodeData);
    // Set before CurrentEpisodeProgressInfo() is called below, since that looks the record up by
    // this code. The pointer must not be null.
    currentEpisodeCode = currentEpisodeData->EpisodeCode();
    if (currentEpisodeNo() <= 0) Log::Error(fmt::format("Episode no error : {}", currentEpisodeCode));
    currentEpisodeData->UpdateProgressData(CurrentEpisodeProgressInfo().selectedSlotItems);
}

Sprite EpisodeProgressBase::GetIngameBG() const {
    return currentEpisodeData ? currentEpisodeData->ingameBG : Sprite();
}

void EpisodeProgressBase::SetCurrentEpisodeSlotItem(int slotIdx, int nIdx, int price, uint32_t slotVersion,
                                                    Action<> onComplete) {
    // The player may have moved to another episode by the time the reply comes.
    const auto onReply = [=, this, code = currentEpisodeCode](bool success, int) {
        if (!success) return;
        // The record is looked up again by code, because a pointer taken before the request might
        // not outlive a growing list.
        EpisodeOrFirst(code).UpdateSlotItem(slotIdx, nIdx);
        if (currentEpisodeData && currentEpisodeData->EpisodeCode() == code) {
            currentEpisodeData->UpdateProgressSlotData(slotIdx, nIdx);
        }
        onComplete();
    };
    NetworkMessageFunctions::Net_SelectEpisodeSlot(currentEpisodeNo(), currentEpisodeSubNo(), slotIdx, nIdx,
                                                   price, slotVersion, {this, onReply});
}

void EpisodeProgressBase::SyncEpisodeProgressData(const EpisodeProgressBase& newer) {
    for (size_t index = 0; index < newer.episodeProgressInfo.size(); ++index) {
        const EpisodeProgressInfo& theirs = newer.episodeProgressInfo[index];
        // Since index climbs by one, it never passes the end. With 3 records here and 5 there, 0
        // to 2 are compared, and 3 and 4 are appended.
        if (index == episodeProgressInfo.size()) {
            episodeProgressInfo.push_back(theirs);
        } else if (const int ours = episodeProgressInfo[index].episodeCode; ours != theirs.episodeCode) {
            Log::Error(fmt::format("코드가 맞지 않는다. {}/{}", theirs.episodeCode, ours));
        }
    }
}

}  // namespace solvanta
