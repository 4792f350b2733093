/*
 * Handles the career card's taps and its late-arriving texts. The first tap on an episode that
 * isn't on the device downloads its bundle, and a later tap enters it. The isDownloading flag
 * spans that time: it blocks further taps and lets SetData restore the bar.
 */
#include "lobby/select/UIEpisodeSelectCell.h"

#include "data/DataManager.h"
#include "data/content/DownloadLanguageText.h"
#include "data/content/EpisodeAssetManager.h"
#include "engine/assets/Binder.h"
#include "framework/popup/PopupManager.h"
#include "framework/text/LocalizationText.h"
#include "framework/util/GlobalFunctions.h"

namespace solvanta {

void UIEpisodeSelectCell::SetData(const std::any& data) {
    // Comes first, since it stores the episode that LoadStoryText reads and also hides the
    // download bar.
    EpisodeCell::SetData(data);
    LoadStoryText();
    if (isDownloading) SetUIForAssetBundleDownload(true);  // The window was closed and opened meanwhile.
}

// The title and the description come with the episode's story.
void UIEpisodeSelectCell::LoadStoryText() {
    const Ref<DownloadLanguageText> texts = DownloadLanguageText::Instance();
    if (LocalizationText::IsCachedEpisodeScriptTextFile(episode.episodeCode)) {
        texts->LoadTextData(episode.episodeCode);
        return SetEpisodeText();
    }
    const auto onDownloaded = [this](bool success) {
        // On failure the texts that the base class set remain.
        if (success) SetEpisodeText();
    };
    texts->CheckAndUpdateEpisodeText(episode.episodeCode, {this, onDownloaded});
}

void UIEpisodeSelectCell::OnClick() {
    if (isDownloading || !IsSettled()) return;
    if (episode.episodeCode > DataManager::EpisodeProgress().lastEpisodeCode) return;

    const int number = episode.episodeNo();
    const int subNumber = episode.episodeSubNo();
    if (EpisodeAssetManager::IsDownloadedEpisode(number, subNumber, episode.episodeCode, false))
        return Enter(number, subNumber);

    SetUIForAssetBundleDownload(true);
    // Goes straight to the failure path, with no request made.
    if (GlobalFunctions::IsOffline()) return OnCompleteDownload(nullptr);
    // Set before the request, so that a completion that comes at once can clear it and not be
    // overwritten.
    isDownloading = true;
    Download(GlobalFunctions::GetEpisodeAssetFileName(number, subNumber),
             {this, &UIEpisodeSelectCell::OnCompleteDownload});
}

void UIEpisodeSelectCell::OnCompleteDownload(AssetBundlePtr bundle) {
    isDownloading = false;
    // Success only hides the bar. The player enters with another tap, which then finds the episode
    // downloaded.
    if (bundle) return SetUIForAssetBundleDownload(false);
    ShowOffline();
    PopupManager::ShowPopup(Popups().PopUpConnectionLost);
}

SOLVANTA_COMPONENT(UIEpisodeSelectCell);

}  // namespace solvanta
