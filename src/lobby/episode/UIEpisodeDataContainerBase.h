// What the career and the special view share: showing an episode, offering its slots, and leading from the
// prologue to the reward. The two take turns on one stage.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/state/EPISODE_TYPE.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"

namespace solvanta {

class EpisodeData;
class EpisodeProgressBase;
class EpisodeScreenShotCapture;
class Image;
class UIBluePrintEffect;
class UICutscene;
class UIEpisodeClearEffect;
class UIEpisodeSlotItem;
class UIEpisodeView;
class UISlotItemSelectWindow;

class UIEpisodeDataContainerBase : public Component {
public:
    void Bind(Binder& bind) override;

    // Replaces whatever the stage shows.
    void LoadEpsodeData(std::shared_ptr<EpisodeData> epData, Ref<UISlotItemSelectWindow> selectWindow,
                        Action<> onLoadDone, bool isUserSwitch);

    // The tapped item's place in the drawing order, or -1 for one that has nothing to offer.
    virtual void SlotSelected(int nSlotIdx) = 0;
    bool AbleToBePlaced(int nItemID) const;
    void ConfirmSlotItem();
    virtual void OnCancelSlotItemSelect() { OnCloseEpisodeSelectWindow(false); }
    void OnCloseEpisodeSelectWindow(bool isConfirm);
    virtual void OnClickBackground();
    void CheckScreenShotButtonActive();

protected:
    void Start() override;
    void OnDestroyed() override;

    virtual EPISODE_TYPE Type() const = 0;
    virtual EpisodeProgressBase& Progress() const = 0;
    virtual void OnProgress(float /*fProgress*/) {}

    // Without a bundle, a switch keeps the old episode and the lobby's start falls back to the first one.
    void LoadBundle(const std::string& bundleName, int episodeCode, Ref<UISlotItemSelectWindow> selectWindow,
                    Action<> onLoadDone, bool isUserSwitch);

    // The steps of a load in which the views differ.
    virtual void PrepareEpisode(EpisodeData&) {}
    virtual void OpenEpisode();
    virtual std::function<Vec2(int)> IconPositionSource() { return {}; }
    virtual void RebalanceSlotPosition(bool /*isFirst*/) {}

    virtual void PlayPrologueEffect(Action<> callBack);
    void ReportPrologue();
    virtual void OnAfterEpisodeEnd() = 0;

    // Puts every item but one back as its data says. True when one of them was being placed or chosen.
    bool ResetSlots(bool hideOffers = false, int exceptIdx = -1);
    void AbandonSelection();

    std::shared_ptr<EpisodeData> episodeData;
    Ref<UIEpisodeView> View;
    std::vector<Ref<UIEpisodeSlotItem>> mySlotList;  // In drawing order; dead once the other view has loaded.
    std::vector<int> slotPriority;                   // The ids of the offered slots.

private:
    void KeepShownEpisode();
    void FallBackToFirstEpisode(int failedCode, Ref<UISlotItemSelectWindow> selectWindow,
                                Action<> onLoadDone);
    void UpdateSlotPriority();
    void GenerateSlots();
    void FinishUserSwitch();

    void PlayEpilogueEffect(bool fromLoad);
    void StartEpilogue();
    void EpilogueEffectEnd();
    Routine ShowReward();
    void AskForReview();
    void EpisodeSharePopUp();

    Ref<UIBluePrintEffect> bluePrintEffect;
    std::vector<Ref<Object>> epClearEffectObjects;
    Ref<UIEpisodeClearEffect> episodeClearEffect;
    Ref<Image> mainBG;
    Ref<UICutscene> uiCutscene;
    Ref<EpisodeScreenShotCapture> screenShotCapture;
    Template prefSlotItem;
    Ref<UISlotItemSelectWindow> slotSelectWindow;
    std::string currentEpisodeAssetBundleName;

    // A first build confirms twice, at the server's reply and after its cutscene. The epilogue waits for the
    // second.
    bool isSetted = true;
    Sprite sc;
};

}  // namespace solvanta
