/*
 * Shows a picture with its file path and the episode's title, and shares the file on request. Show
 * opens the popup before it fills it, so both setters work on an existing popup. Sharing leads
 * straight on to the analytics event and the close.
 */
#include "lobby/clear/PopUpEpisodeShare.h"

#include "engine/Prelude.h"
#include "framework/popup/LinkPopup.h"
#include "framework/popup/PopupManager.h"
#include "framework/text/LocalizationText.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta {

Ref<PopUpEpisodeShare> PopUpEpisodeShare::Show(Sprite texture, std::string filePath,
                                               const EpisodeProgressInfo& info) {
    const auto popup = PopupManager::ShowPopup<PopUpEpisodeShare>(Popups().PopUpEpisodehare);
    popup->SetScreenShot(std::move(texture), std::move(filePath));
    popup->SetData(info);
    return popup;
}

void PopUpEpisodeShare::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    bind.Field("imgScreenShot", imgScreenShot);
    bind.Field("txtTitle", txtTitle);
    bind.Field("txtFilePath", txtFilePath);
    bind.Handler("Share", &PopUpEpisodeShare::Share);
}

void PopUpEpisodeShare::SetScreenShot(Sprite texture, std::string path) {
    imgScreenShot->sprite = std::move(texture);
    filePath = std::move(path);
    // Reads the member, because path has just been moved from.
    txtFilePath->SetText(LocalizationText::Format("EpisodeShare_SavedAs", filePath));
}

void PopUpEpisodeShare::SetData(const EpisodeProgressInfo& info) {
    // Copied, because ShareComplete needs the episode code later, when the caller's object may be
    // gone.
    _currentEpisodeInfo = info;
    txtTitle->SetText(LocalizationText::GetText(info.episodeTitleKey()));
}

void PopUpEpisodeShare::Share() {
    LinkPopup::Share({.file = filePath, .subject = "Episode"});
    // Follows as soon as the call above returns, without looking at a result, so the event records
    // that sharing was asked for.
    ShareComplete();
}

// The picture stays up while the popup slides out, and is freed with it.
void PopUpEpisodeShare::ShareComplete() {
    AppEventManager::AppEvent_EpisodeShare(_currentEpisodeInfo.episodeCode);
    Close();
}

SOLVANTA_COMPONENT(PopUpEpisodeShare);

}  // namespace solvanta
