// Shows the photograph of a finished room, and offers to share it.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "framework/popup/DefaultPopup.h"
#include "lobby/progress/EpisodeProgressInfo.h"

namespace solvanta {

class Image;
class Text;

class PopUpEpisodeShare : public DefaultPopup {
public:
    // The file should hold the same picture as texture, since the popup displays the one and
    // shares the other.
    static Ref<PopUpEpisodeShare> Show(Sprite texture, std::string filePath, const EpisodeProgressInfo& info);

    void Bind(Binder& bind) override;
    void SetScreenShot(Sprite texture, std::string path);
    void SetData(const EpisodeProgressInfo& info);
    void Share();

private:
    void ShareComplete();

    Ref<Image> imgScreenShot;
    Ref<Text> txtTitle;
    Ref<Text> txtFilePath;
    // Empty until SetScreenShot has run, which must therefore come before Share.
    std::string filePath;
    EpisodeProgressInfo _currentEpisodeInfo;
};

}  // namespace solvanta
