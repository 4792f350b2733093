// The card of a career episode.
#pragma once

#include "lobby/select/EpisodeCell.h"

namespace solvanta {

class UIEpisodeSelectCell final : public EpisodeCell {
public:
    std::string CellName() const override { return "UGUICell"; }
    void SetData(const std::any& data) override;

    // Enters the episode, or else downloads it for the next tap.
    void OnClick() override;

private:
    bool CanEnter() const override { return episode.IsAbleToEnter(); }
    void LoadStoryText();
    void OnCompleteDownload(AssetBundlePtr bundle);

    bool isDownloading = false;
};

}  // namespace solvanta
