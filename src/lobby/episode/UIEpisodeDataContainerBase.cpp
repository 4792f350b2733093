/*
 * Puts an episode on the lobby's stage and leads the player through it. LoadBundle fetches the
 * assets, then LoadEpsodeData replaces the data, rebuilds the slot items and gives View a copy of
 * their list, so that the next load can destroy them. While the player builds, slotPriority holds
 * the ids of the offered slots and is renewed at each load and each confirmation. Once Progress()
 * allows the epilogue, callbacks lead from the cutscene through the clear report, the clear effect
 * and the reward, review and share popups to OnAfterEpisodeEnd.
 */
#include "lobby/episode/UIEpisodeDataContainerBase.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/content/AssetBundleDataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/state/DefineValues.h"
#include "engine/Prelude.h"
#include "framework/events/SignalManager.h"
#include "framework/events/SignalTypes.h"
#include "framework/popup/PopupManager.h"
#include "framework/ui/BackButtonHandler.h"
#include "framework/ui/UILoadingBlocker.h"
#include "lobby/clear/EpisodeScreenShotCapture.h"
#include "lobby/clear/PopUpEpisodeShare.h"
#include "lobby/clear/UIEpisodeClearEffect.h"
#include "lobby/cutscene/UICutscene.h"
#include "lobby/episode/EpisodeData.h"
#include "lobby/episode/EpisodeReader.h"
#include "lobby/episode/SlotOffers.h"
#include "lobby/episode/UIBluePrintEffect.h"
#include "lobby/episode/UIEpisodeDataContainer.h"
#include "lobby/episode/UIEpisodeView.h"
#include "lobby/hud/UILobbyMain.h"
#include "lobby/hud/UITopUIGroupInfo.h"
#include "lobby/slot/UIEpisodeSlotItem.h"
#include "lobby/slot/UISlotItemSelectWindow.h"
#include "lobby/tutorial/TutorialManager.h"

namespace solvanta {
namespace {

using Base = UIEpisodeDataContainerBase;

void ShowPopupThen(const Template& popup, Action<> onClosed) {
    PopupManager::ShowPopup<DefaultPopup>(popup)->SetPopupClosedAction(std::move(onClosed));
}

// The episode code is read here, not passed in, so a caller that wants another episode reported
// must change the progress first, as FallBackToFirstEpisode does.
void EnterAndReport(EPISODE_TYPE type) {
    DataManager::CurrentEnteredEpisodeType() = type;
    NetworkMessageFunctions::Net_SwitchEpisode(DataManager::CurrentEpisodeCode(), type);
}

}  // namespace

void UIEpisodeDataContainerBase::Bind(Binder& bind) {
    bind.Field("bluePrintEffect", bluePrintEffect);
    bind.Field("epClearEffectObjects", epClearEffectObjects);
    bind.Field("episodeClearEffect", episodeClearEffect);
    bind.Field("mainBG", mainBG);
    bind.Field("uiCutscene", uiCutscene);
    bind.Field("View", View);
    bind.Field("screenShotCapture", screenShotCapture);
    bind.Field("prefSlotItem", prefSlotItem);
    bind.Handler("OnClickBackground", &Base::OnClickBackground);
}

void UIEpisodeDataContainerBase::Start() {
    SignalManager<bool>::AddListener(SignalTypes::CLOSE_SLOT_WINDOW,
                                     {this, &Base::OnCloseEpisodeSelectWindow});
}

void UIEpisodeDataContainerBase::OnDestroyed() {
    // Takes the same object and method as in Start to find the listener again. An override has to
    // call this one, or the listener stays registered.
    SignalManager<bool>::RemoveListener(SignalTypes::CLOSE_SLOT_WINDOW,
                                        {this, &Base::OnCloseEpisodeSelectWindow});
}

// Loading.

void UIEpisodeDataContainerBase::LoadBundle(const std::string& bundleName, int episodeCode,
                                            Ref<UISlotItemSelectWindow> selectWindow, Action<> onLoadDone,
                                            bool isUserSwitch) {
    // Captures by value, because it runs from a tween, when the arguments of LoadBundle may be
    // gone.
    const auto onFailure = [=, this] {
        isUserSwitch ? KeepShownEpisode() : FallBackToFirstEpisode(episodeCode, selectWindow, onLoadDone);
    };
    const auto onBundle = [=, this](AssetBundlePtr bundle) {
        const Ref<AssetBundleDataManager> bundles = AssetBundleDataManager::Instance();
        std::shared_ptr<EpisodeData> episode = ReadEpisode(bundle.get(), bundles->GetSlotAtlasBundle().get());
        // An empty episode stands both for a bundle that did not arrive and for one that could not
        // be read. Only the second leaves something to set aside.
        if (!episode) {
            if (bundle) bundles->SetAside(bundleName, episodeCode);
            // Not at once: our caller has yet to record the switch that is to be undone.
            tween::After(0, {this, onFailure});
            return;
        }
        // The old bundle goes only after the new episode has been read, so a failed load leaves
        // the shown episode its assets. Loading the same bundle again must not unload it, since
        // the new episode has just been read from it.
        if (currentEpisodeAssetBundleName != bundleName)
            bundles->UnloadAssetBundle(currentEpisodeAssetBundleName);
        currentEpisodeAssetBundleName = bundleName;
        LoadEpsodeData(std::move(episode), selectWindow, onLoadDone, isUserSwitch);
    };
    AssetBundleDataManager::Instance()->GetAssetBundle(bundleName, {this, &Base::OnProgress},
                                                       {this, onBundle}, episodeCode);
}

void UIEpisodeDataContainerBase::KeepShownEpisode() {
    // The failure comes after the switch was recorded, so the type goes back to that of the shown
    // episode and the server is told again. Before the first load there is no type to go back to.
    if (View->shownType) EnterAndReport(*View->shownType);
    UILoadingBlocker::Instance()->CloseLoadingBlocker();
    PopupManager::ShowPopup(Popups().PopUpConnectionLost);
}

void UIEpisodeDataContainerBase::FallBackToFirstEpisode(int failedCode,
                                                        Ref<UISlotItemSelectWindow> selectWindow,
                                                        Action<> onLoadDone) {
    // The first episode is itself the fallback, so trying it again after its own failure could go
    // round for ever.
    if (failedCode == DefineValues::FirstCareerEpisodeCode) {
        // Nothing to decorate, but the levels can still be played.
        UILobbyMain::Instance()->ShowObjects(true);
        onLoadDone();
        return KeepShownEpisode();
    }
    EpisodeProgressContainer& career = DataManager::EpisodeProgress();
    career.currentEpisodeCode = DefineValues::FirstCareerEpisodeCode;
    EnterAndReport(EPISODE_TYPE::CAREER);
    // Works from either view, because the career container does the loading. With isUserSwitch
    // false, a failure of the first episode comes back to this method and ends in the branch
    // above.
    FindOfType<UIEpisodeDataContainer>()->LoadEpisodeData(
        career.currentEpisodeNo(), career.currentEpisodeSubNo(), selectWindow, onLoadDone, false);
}

void UIEpisodeDataContainerBase::LoadEpsodeData(std::shared_ptr<EpisodeData> epData,
                                                Ref<UISlotItemSelectWindow> selectWindow, Action<> onLoadDone,
                                                bool isUserSwitch) {
    slotSelectWindow = selectWindow;
    // View may still hold the items of the other container, which mySlotList does not know, so
    // they are destroyed through View and not from here.
    View->ClearSlots();
    View->shownType = Type();
    mySlotList.clear();

    episodeData = std::move(epData);
    // Comes before the progress and the choice of offers see the episode, so whatever a view
    // changes in it counts for both.
    PrepareEpisode(*episodeData);
    Progress().SetCurrentEpisodeData(episodeData);
    mainBG->sprite = episodeData->spriteMainBG;
    mainBG->SetEnabled(static_cast<bool>(mainBG->sprite));

    // The offers are chosen before the items exist, so an item can ask onAbleToBePlaced from its
    // Init on.
    UpdateSlotPriority();
    OpenEpisode();
    GenerateSlots();
    // UpdateSlotPriority has already called this with false, when mySlotList was still empty. The
    // call with true comes once the items are there.
    RebalanceSlotPosition(true);
    CheckScreenShotButtonActive();

    if (isUserSwitch) FinishUserSwitch();
    // Catches up on an epilogue that is still due from an earlier visit. True passes over the wait
    // for a second confirmation, as nothing is being built here.
    if (Progress().IsAbleToPlayEpilogueCutscene()) PlayEpilogueEffect(true);
    if (episodeData->blutprintImg) bluePrintEffect->SetImage(episodeData->blutprintImg);
    onLoadDone();
}

void UIEpisodeDataContainerBase::OpenEpisode() {
    if (Progress().HaveToPlayPrologueCutscene()) {
        // The report is the cutscene's callback, so the server is not told at the start. The
        // lobby's objects are not brought in on this path.
        PlayPrologueEffect({this, &Base::ReportPrologue});
    } else {
        UILobbyMain::Instance()->ShowObjects(true);
    }
}

void UIEpisodeDataContainerBase::PlayPrologueEffect(Action<> callBack) {
    uiCutscene->Play(episodeData->cutscenePrologue, std::move(callBack));
}

void UIEpisodeDataContainerBase::ReportPrologue() {
    NetworkMessageFunctions::Net_SetEpisodePrologue(episodeData->EpisodeCode(), Type());
}

void UIEpisodeDataContainerBase::GenerateSlots() {
    // Points into the episode's own list, so each item gets episodeData beside its slot, and the
    // list must not be rearranged while the items use it.
    std::vector<const DecorationItemSlot*> drawingOrder;
    for (const DecorationItemSlot& slot : episodeData->listDecorationSlots) drawingOrder.push_back(&slot);
    // Slots of equal priority keep the order of the data: A, B and C with priorities 2, 1 and 2
    // are drawn as B, A, C.
    std::ranges::stable_sort(drawingOrder, {}, &DecorationItemSlot::layerPriority);

    const UIEpisodeSlotItem::ViewCallbacks callbacks{
        .onSelected = {this, &Base::SlotSelected},
        .onConfirmSlotItem = {this, &Base::ConfirmSlotItem},
        .onCancelSlotItem = {this, &Base::OnCancelSlotItemSelect},
        .onAbleToBePlaced = [this](int slotID) { return AbleToBePlaced(slotID); },
        .onGetNewPosition = IconPositionSource(),
    };
    for (const DecorationItemSlot* slot : drawingOrder) {
        const auto item = prefSlotItem.Instantiate<UIEpisodeSlotItem>(View->Self());
        // The size before push_back is the index the item is about to get, 0 for the first.
        // SlotSelected receives it and looks the item up in mySlotList.
        item->Init({episodeData, slot}, slotSelectWindow, uiCutscene, static_cast<int>(mySlotList.size()),
                   callbacks);
        mySlotList.push_back(item);
    }
    View->SetMySlotList(mySlotList);
    for (const Ref<Object>& effect : epClearEffectObjects) effect->BringToFront();
}

// Coming back to a finished episode shows it off again.
void UIEpisodeDataContainerBase::FinishUserSwitch() {
    if (!Progress().IsThisEpisodeCleared()) return UILoadingBlocker::Instance()->CloseLoadingBlocker();
    UILobbyMain::Instance()->HideObjects();
    episodeClearEffect->PlayEpisodeClearEffect(mySlotList,
                                               [] { UILobbyMain::Instance()->ShowObjects(false); });
}

void UIEpisodeDataContainerBase::CheckScreenShotButtonActive() {
    if (const auto topBar = UITopUIGroupInfo::Instance()) {
        topBar->setCaptureButtonActive(Progress().CurrentEpisodeProgressInfo().IsClear());
    }
}

// Building.

void UIEpisodeDataContainerBase::UpdateSlotPriority() {
    TutorialManager::MoveNextStep(Enum_TutorialCode::FirstSlot);
    slotPriority = SlotOffers::Choose(episodeData->listDecorationSlots);
    RebalanceSlotPosition(false);
}

bool UIEpisodeDataContainerBase::AbleToBePlaced(int nItemID) const {
    return std::ranges::find(slotPriority, nItemID) != slotPriority.end();
}

bool UIEpisodeDataContainerBase::ResetSlots(bool hideOffers, int exceptIdx) {
    bool wasSelected = false;
    for (int index = 0; index < std::ssize(mySlotList); ++index) {
        const Ref<UIEpisodeSlotItem>& item = mySlotList[index];
        // An item may have been destroyed by the other view's load while its entry is still in the
        // list. The default exceptIdx of -1 matches no index, so nothing is spared.
        if (!item || index == exceptIdx) continue;
        // Has to be asked before the reset on the next line. The loop goes on after a hit, because
        // the remaining items need their reset too.
        wasSelected |= item->IsNowSelected();
        item->SetSlotAsDefaultState(hideOffers);
    }
    return wasSelected;
}

void UIEpisodeDataContainerBase::AbandonSelection() {
    slotSelectWindow->Close(false);
    UILobbyMain::Instance()->ShowObjects(false);
}

void UIEpisodeDataContainerBase::OnCloseEpisodeSelectWindow(bool isConfirm) {
    // A confirmed close needs no reset here, since ConfirmSlotItem does it after renewing the
    // offers.
    if (!isConfirm) ResetSlots();
}

void UIEpisodeDataContainerBase::OnClickBackground() {
    BackButtonHandler::Instance()->ExecuteAll();
}

void UIEpisodeDataContainerBase::ConfirmSlotItem() {
    // New offers first, then the reset, so that an item asking AbleToBePlaced while it is reset
    // gets the new answer.
    UpdateSlotPriority();
    ResetSlots();
    if (Progress().IsAbleToPlayEpilogueCutscene()) PlayEpilogueEffect(false);
}

// The ending, in the order in which it happens.

void UIEpisodeDataContainerBase::PlayEpilogueEffect(bool fromLoad) {
    // The first confirmation finds true, leaves false behind and returns; the second finds false
    // and goes on. A call from the load leaves the flag as it is.
    if (!fromLoad && std::exchange(isSetted, false)) return;
    uiCutscene->AddNextOrPlay({this, &Base::StartEpilogue});
}

void UIEpisodeDataContainerBase::StartEpilogue() {
    uiCutscene->Play(episodeData->cutsceneEpilogue, {this, &Base::EpilogueEffectEnd});
    Log::Info("EpisodeRewardPopup OnComplete.");
    // Marked as soon as the cutscene has been started, without waiting for EpilogueEffectEnd.
    Progress().SetAsPlayedEpilogueCutscene();
}

void UIEpisodeDataContainerBase::EpilogueEffectEnd() {
    // Nothing waits for the reply: a failure is logged, and the clear effect and the reward follow
    // all the same.
    NetworkMessageFunctions::Net_EpisodeClear(episodeData->EpisodeCode(), [](bool success) {
        if (!success) Log::Error("episode clear failed");
    });
    UILobbyMain::Instance()->HideObjects();
    episodeClearEffect->PlayEpisodeClearEffect(mySlotList, {this, [this] { StartRoutine(ShowReward()); }});
}

Routine UIEpisodeDataContainerBase::ShowReward() {
    // Set again so that the next first build has to confirm twice as well.
    isSetted = true;
    // Emptied first, so that a capture that brings no picture cannot leave an older one to be
    // shared.
    sc = {};
    screenShotCapture->TakeScreenShot({this, [this](Sprite picture) { sc = std::move(picture); }});
    co_await NextFrame();  // Or else the popup's backdrop would be in the picture.
    ShowPopupThen(Popups().EpisodeRewardPopup, {this, &Base::AskForReview});
}

void UIEpisodeDataContainerBase::AskForReview() {
    // A player who has clicked the review button before goes straight on to sharing.
    if (DataManager::StatisticInfo().clickedReviewButton) return EpisodeSharePopUp();
    ShowPopupThen(Popups().ReviewPopup, {this, &Base::EpisodeSharePopUp});
}

void UIEpisodeDataContainerBase::EpisodeSharePopUp() {
    // Without a picture there is nothing to share, but OnAfterEpisodeEnd still has to run.
    // Otherwise it follows when the share popup closes.
    if (!sc) return OnAfterEpisodeEnd();
    PopUpEpisodeShare::Show(std::exchange(sc, {}), screenShotCapture->FilePathScreenShot,
                            Progress().CurrentEpisodeProgressInfo())
        ->SetPopupClosedAction({this, &Base::OnAfterEpisodeEnd});
}

}  // namespace solvanta
