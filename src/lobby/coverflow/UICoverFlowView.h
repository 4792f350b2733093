// The row of episode cards: it also steps on a flick, and passes a confirmed card on.
#pragma once

#include "lobby/coverflow/UICollectionView.h"

namespace solvanta {

// Hears the episode's number and sub-number, and whether the player chose it.
using SwitchEpisodeAction = Action<int, int, bool>;

class UICoverFlowView final : public CoverFlow::UICollectionView {
public:
    void RegClickEvent(SwitchEpisodeAction action) { onSwitchEpisode = std::move(action); }

private:
    void OnCellClickEvent(CoverFlow::UICoverflowCellBase& sender, CellClickParam args) override;
    bool CheckFastDrag() override;

    SwitchEpisodeAction onSwitchEpisode;
};

}  // namespace solvanta
