// What the progress through the career episodes and through the special ones have in common.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/DataContainerBase.h"
#include "engine/core/Action.h"
#include "lobby/progress/EpisodeProgressInfo.h"

namespace solvanta {

class EpisodeData;
class Sprite;

class EpisodeProgressBase : public TWGFramework::DataContainerBase, public Tracked {
public:
    int currentEpisodeCode = 0;  // The one that the lobby shows.
    int lastEpisodeCode = 0;     // The highest that is unlocked.
    int finalEpisodeCode = 0;
    std::vector<EpisodeProgressInfo> episodeProgressInfo;
    RECORD_FIELDS(currentEpisodeCode, lastEpisodeCode, finalEpisodeCode, episodeProgressInfo)

    std::shared_ptr<EpisodeData> currentEpisodeData;

    virtual int EpisodeNoOf(int episodeCode) const = 0;
    int currentEpisodeNo() const { return EpisodeNoOf(currentEpisodeCode); }
    int currentEpisodeSubNo() const { return EpisodeProgressInfo::EpisodeSubNoOf(currentEpisodeCode); }

    // -1 when none follows.
    virtual int GetNextEpisodeCode(int targetCode) const = 0;
    virtual bool HasNewEpisode() const = 0;

    EpisodeProgressInfo* FindEpisode(int episodeCode);
    const EpisodeProgressInfo* FindEpisode(int episodeCode) const;
    int GetCurrentEpisodeIndex() const { return GetEpisodeIndex(currentEpisodeCode); }

    // The first record stands in for a code that has none.
    EpisodeProgressInfo& CurrentEpisodeProgressInfo() { return EpisodeOrFirst(currentEpisodeCode); }

    bool HaveToPlayPrologueCutscene() { return CurrentEpisodeProgressInfo().HaveToPlayPrologueCutscene(); }
    bool IsAbleToPlayEpilogueCutscene() {
        return CurrentEpisodeProgressInfo().IsAbleToPlayEpilogueCutscene();
    }
    bool IsThisEpisodeCleared() { return CurrentEpisodeProgressInfo().IsThisEpisodeCleared(); }
    void SetAsPlayedPrologueCutscene() { CurrentEpisodeProgressInfo().SetAsPlayedPrologueCutscene(); }
    void SetAsPlayedEpilogueCutscene() { CurrentEpisodeProgressInfo().SetAsPlayedEpilogueCutscene(); }
    int GetPlacedSlotCount() { return CurrentEpisodeProgressInfo().GetPlacedSlotCount(); }

    // Makes the loaded episode the current one, and copies the progress onto its slots.
    void SetCurrentEpisodeData(std::shared_ptr<EpisodeData> episodeData);
    Sprite GetIngameBG() const;

    // Builds a slot or changes its variant. The completion runs only when that succeeds.
    void SetCurrentEpisodeSlotItem(int slotIdx, int nIdx, int price, uint32_t slotVersion,
                                   Action<> onComplete);

    // Takes the records that a longer list has beyond the end of this one.
    void SyncEpisodeProgressData(const EpisodeProgressBase& newer);

protected:
    using DataContainerBase::DataContainerBase;

    int GetEpisodeIndex(int episodeCode) const;
    EpisodeProgressInfo& EpisodeOrFirst(int episodeCode);

private:
    EpisodeProgressInfo noEpisode;
};

}  // namespace solvanta
