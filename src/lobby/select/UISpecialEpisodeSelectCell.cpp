/*
 * Gives a special episode's card its picture and handles a tap on it. A tap enters an episode that
 * is already downloaded; otherwise it starts the download, and a later tap runs the same checks
 * again.
 */
#include "lobby/select/UISpecialEpisodeSelectCell.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/content/EpisodeAssetManager.h"
#include "engine/Prelude.h"
#include "engine/render/Atlas.h"
#include "framework/util/GlobalFunctions.h"

namespace solvanta {

void UISpecialEpisodeSelectCell::Bind(Binder& bind) {
    EpisodeCell::Bind(bind);
    bind.Field("episodeImage", episodeImage);
    bind.Field("bgAtlas", bgAtlas);
}

void UISpecialEpisodeSelectCell::SetData(const std::any& data) {
    // The base class goes first, since the lookup below reads the episode and may replace the
    // picture.
    EpisodeCell::SetData(data);
    // Code 10012 looks for Img_episode_10012. Without such a sprite the image stays as it was
    // after the base call.
    if (const Sprite builtIn =
            Atlas::Shipped(bgAtlas).Find(fmt::format("Img_episode_{0}", episode.episodeCode)))
        episodeImage->sprite = builtIn;
}

void UISpecialEpisodeSelectCell::OnClick() {
    if (!IsSettled() || !episode.isOpened) return;

    const int code = episode.episodeCode;
    const int number = DataManager::SpecialEpisodeProgress().EpisodeNoOf(code);
    const int subNumber = episode.episodeSubNo();
    Log::Info(fmt::format("포커싱된 상태에서 선택 완료됨. : {0}, {1}, {2}", code, FlowIndexOffset, Snap));
    if (EpisodeAssetManager::IsDownloadedEpisode(number, subNumber, code, true))
        return Enter(number, subNumber);

    SetUIForAssetBundleDownload(true);
    if (GlobalFunctions::IsOffline()) return;
    const std::string bundleName = GlobalFunctions::GetSpecialEpisodeAssetFileName(number, subNumber);
    Download(bundleName, {this, &UISpecialEpisodeSelectCell::OnCompleteDownload});
    Log::Info(fmt::format("UISpecialEpisodeSelectCell::{} Episode Asset Bundle Download Start", bundleName));
}

void UISpecialEpisodeSelectCell::OnCompleteDownload(AssetBundlePtr bundle) {
    // Success only clears the download display and does not enter the episode. A null bundle
    // leaves the display on.
    if (bundle) SetUIForAssetBundleDownload(false);
}

SOLVANTA_COMPONENT(UISpecialEpisodeSelectCell);

}  // namespace solvanta
