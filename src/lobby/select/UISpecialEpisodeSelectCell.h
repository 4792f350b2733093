// The card of a special episode.
#pragma once

#include "lobby/select/EpisodeCell.h"

namespace solvanta {

class Image;

class UISpecialEpisodeSelectCell final : public EpisodeCell {
public:
    void Bind(Binder& bind) override;
    std::string CellName() const override { return "UGUISpecialCell"; }
    void SetData(const std::any& data) override;

    // Enters the episode, or else downloads it for the next tap.
    void OnClick() override;

private:
    bool CanEnter() const override { return episode.isOpened; }
    void OnCompleteDownload(AssetBundlePtr bundle);

    Ref<Image> episodeImage;
    std::string bgAtlas;  // Where a thumbnail that ships with the game would be.
};

}  // namespace solvanta
