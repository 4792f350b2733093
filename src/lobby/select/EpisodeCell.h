// What the career and the special cards share: an episode's picture, texts and marks, and the way into it.
#pragma once

#include "data/content/AssetBundleDataManager.h"
#include "lobby/coverflow/UICoverflowCellBase.h"
#include "lobby/progress/EpisodeProgressInfo.h"

namespace solvanta {

class DownloadTexture;
class Slider;
class Text;

class EpisodeCell : public CoverFlow::UICoverflowCellBase {
public:
    void Bind(Binder& bind) override;
    void SetData(const std::any& data) override;
    void CurrentFocused(bool isFocused) override;

    // A tap on the card itself, which only brings it into focus. OnClick is the enter button.
    void OnSelectCell() { OnClickEvent(*this, {}); }

protected:
    void OnCreate() override;
    virtual bool CanEnter() const = 0;

    // Whether the card has come to rest at the focus, with somebody to hear its confirmation.
    bool IsSettled() const;
    void Enter(int episodeNo, int episodeSubNo);
    void Download(const std::string& bundleName, Action<AssetBundlePtr> onComplete);
    void SetEpisodeText();
    void SetUIForAssetBundleDownload(bool isStart);
    void ShowOffline();

    EpisodeProgressInfo episode;

private:
    void OnProgress(float fProgress);

    Ref<Text> textTitle;
    Ref<Text> textDesc;
    Ref<DownloadTexture> dtEpisodeImage;
    Ref<Object> completeObj;
    Ref<Object> lockObj;
    Ref<Object> buttonEnterEnabled;
    Ref<Object> buttonEnterDisabled;
    Ref<Slider> downloadSlider;
    Ref<Text> downloadProgressText;
    int defaultSortingOrder = 0;
    bool AmIFocused = false;
};

}  // namespace solvanta
