// An episode's content: the place, its slots and its story.
#pragma once

#include "lobby/episode/DecorationItemSlot.h"

namespace solvanta {

class EpisodeData {
public:
    static constexpr int Outdoors = 1;

    int episodeNo = 0;
    int episodeSubNo = 0;
    std::vector<DecorationItemSlot> listDecorationSlots;  // In the order of their numbers.
    int episodeLocationType = 0;
    Sprite spriteMainBG;
    Sprite blutprintImg;
    Sprite ingameBG;
    CutsceneDataContainer cutscenePrologue;
    CutsceneDataContainer cutsceneEpilogue;

    int EpisodeCode() const;
    bool IsOutsideEpisode() const { return episodeLocationType == Outdoors; }
    void Add(DecorationItemSlot slot) { listDecorationSlots.push_back(std::move(slot)); }

    // Copies the player's progress onto the slots. A list that is too short is filled up as unbuilt, or else
    // the episode would count as clear too early.
    void UpdateProgressData(std::vector<int>& selectedSlotItems);
    void UpdateProgressSlotData(int nSlotIdx, int nSelectedIdx);

    void UpdateSlotList(const std::vector<AlteredDecorationItemSlotInfo>& newerSlotList);

private:
    DecorationItemSlot* FindSlot(int index);
};

}  // namespace solvanta
