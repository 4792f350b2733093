/*
 * Fills a card from one episode record and turns taps into either a confirmed entry or a bundle
 * download. SetData stores the record and draws from it, CurrentFocused picks the enter button,
 * and subclasses decide through CanEnter who may go in. Subclasses also call IsSettled, Enter and
 * Download from their own click handling.
 */
#include "lobby/select/EpisodeCell.h"

#include <fmt/format.h>

#include "data/content/DownloadTexture.h"
#include "engine/Prelude.h"
#include "engine/ui/Slider.h"
#include "framework/text/LocalizationText.h"
#include "framework/ui/UILoadingBlocker.h"
#include "framework/util/GlobalFunctions.h"

namespace solvanta {
namespace {

// How far from the focus, in FlowIndexOffset, a card may still be and count as at rest.
constexpr float SettledOffset = 0.01f;

std::string TextOr(const std::string& key, const char* fallback) {
    const std::string text = LocalizationText::GetText(key);
    // A lookup that hands back its own key counts as a missing text.
    return text == key ? fallback : text;
}

}  // namespace

void EpisodeCell::Bind(Binder& bind) {
    UICoverflowCellBase::Bind(bind);
    bind.Field("textTitle", textTitle);
    bind.Field("textDesc", textDesc);
    bind.Field("dtEpisodeImage", dtEpisodeImage);
    bind.Field("completeObj", completeObj);
    bind.Field("lockObj", lockObj);
    bind.Field("buttonEnterEnabled", buttonEnterEnabled);
    bind.Field("buttonEnterDisabled", buttonEnterDisabled);
    bind.Field("downloadSlider", downloadSlider);
    bind.Field("downloadProgressText", downloadProgressText);
    bind.Handler("OnSelectCell", &EpisodeCell::OnSelectCell);
}

void EpisodeCell::OnCreate() {
    // Kept as the base for CurrentFocused, so that repeated focus changes don't add up: 5 becomes
    // 6 in focus and 5 again after it.
    defaultSortingOrder = Self().order.value_or(0);
}

void EpisodeCell::SetData(const std::any& data) {
    UICoverflowCellBase::SetData(data);
    // The card holds its own copy, so later progress shows only after another SetData. It must be
    // set before the calls below, which read it. Data of another type makes any_cast throw.
    episode = std::any_cast<EpisodeProgressInfo>(data);
    dtEpisodeImage->SetImage(GlobalFunctions::GetEpisodeImageURI(episode.episodeCode));
    SetEpisodeText();
    completeObj->SetActive(episode.IsClear());
    lockObj->SetActive(!CanEnter());
    SetUIForAssetBundleDownload(false);
}

void EpisodeCell::SetEpisodeText() {
    textTitle->SetText(TextOr(episode.episodeTitleKey(), "Coming Soon"));
    textDesc->SetText(TextOr(episode.episodeDescKey(), ""));
}

void EpisodeCell::CurrentFocused(bool isFocused) {
    AmIFocused = isFocused;
    const bool invites = isFocused && CanEnter();
    Self().order = defaultSortingOrder + (invites ? 1 : 0);
    buttonEnterEnabled->SetActive(invites);
    buttonEnterDisabled->SetActive(!invites);
}

bool EpisodeCell::IsSettled() const {
    // Without a listener on OnClickEvent, the confirmation from Enter would reach nobody.
    return !OnClickEvent.IsEmpty() && AmIFocused && std::abs(FlowIndexOffset) < SettledOffset;
}

void EpisodeCell::Enter(int episodeNo, int episodeSubNo) {
    UILoadingBlocker::Instance()->ShowLoadingBlocker(false);
    RaiseClick({.IsConfirmation = true, .episodeID = episodeNo, .episodeSubID = episodeSubNo});
}

void EpisodeCell::Download(const std::string& bundleName, Action<AssetBundlePtr> onComplete) {
    AssetBundleDataManager::Instance()->GetAssetBundle(bundleName, {this, &EpisodeCell::OnProgress},
                                                       std::move(onComplete), episode.episodeCode);
}

void EpisodeCell::SetUIForAssetBundleDownload(bool isStart) {
    downloadSlider->Self().SetActive(isStart);
    // Clears what an earlier download left, before the offline state may fill the bar again.
    downloadSlider->SetValue(0);
    downloadProgressText->SetText("");
    if (isStart && GlobalFunctions::IsOffline()) ShowOffline();
}

void EpisodeCell::ShowOffline() {
    downloadSlider->SetValue(1);
    downloadProgressText->SetText("Offline");
}

void EpisodeCell::OnProgress(float fProgress) {
    downloadSlider->SetValue(fProgress);
    // The cast cuts off the fraction, so 0.999 still shows "99%".
    downloadProgressText->SetText(fmt::format("{0}%", static_cast<int>(fProgress * 100)));
}

}  // namespace solvanta
