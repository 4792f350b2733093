// How far the player has come in one episode.
#pragma once

#include <string>
#include <vector>

#include "platform/Record.h"

namespace solvanta {

struct EpisodeProgressInfo {
    static constexpr int NotBuilt = -1;

    int episodeCode = 0;
    bool isProloguePlayed = false;
    bool isEpiloguePlayed = false;
    bool isOpened = false;
    std::vector<int> selectedSlotItems;  // One entry a slot: NotBuilt, or the built variant counted from 1.
    RECORD_FIELDS(episodeCode, isProloguePlayed, isEpiloguePlayed, isOpened, selectedSlotItems)

    // By the career formula.
    static constexpr int EpisodeNoOf(int code) { return code / 10 % 1000; }
    static constexpr int EpisodeSubNoOf(int code) { return code % 10; }

    int episodeNo() const { return EpisodeNoOf(episodeCode); }
    int episodeSubNo() const { return EpisodeSubNoOf(episodeCode); }
    std::string episodeTitleKey() const;
    std::string episodeDescKey() const;

    bool IsClear() const;
    int GetPlacedSlotCount() const;
    const std::vector<int>& GetSlotItemList() const { return selectedSlotItems; }

    // Both count from 0.
    void UpdateSlotItem(int nSlotNo, int idx);

    bool HaveToPlayPrologueCutscene() const { return !isProloguePlayed && GetPlacedSlotCount() == 0; }
    bool IsAbleToPlayEpilogueCutscene() const { return !isEpiloguePlayed && IsClear(); }
    bool IsThisEpisodeCleared() const { return isEpiloguePlayed && IsClear(); }
    void SetAsPlayedPrologueCutscene() { isProloguePlayed = true; }
    void SetAsPlayedEpilogueCutscene() { isEpiloguePlayed = true; }
    bool IsAbleToEnter() const;
};

}  // namespace solvanta
