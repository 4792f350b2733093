/*
 * Adds to the base container what the player's own lobby needs: outdoor sound, server changes to
 * slots, the first-slot tutorial, spread-out icons and the step to the next episode. The order of
 * slotPriority ties the offers to their icon positions: RebalanceSlotPosition fills
 * slotPriorityPosition in that order, and onGetNewPosition reads it back by the same index.
 * OpenEpisode either leaves the work to the base or plays the prologue with the tutorial as its
 * callback.
 */
#include "lobby/episode/UIEpisodeDataContainer.h"

#include <algorithm>

#include "crosspromo/TW_CrossPromotionBase.h"
#include "data/DataManager.h"
#include "data/state/DefineValues.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupManager.h"
#include "framework/util/GlobalFunctions.h"
#include "lobby/episode/EpisodeData.h"
#include "lobby/episode/SlotOffers.h"
#include "lobby/episode/UIEpisodeView.h"
#include "lobby/hud/UILobbyMain.h"
#include "lobby/select/UIEpisodeWindowBroker.h"
#include "lobby/slot/UIEpisodeSlotItem.h"
#include "lobby/tutorial/TutorialManager.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta {
namespace {

// The first episode's first offer, in drawing order.
constexpr size_t TutorialSlotIdx = 5;

}  // namespace

EpisodeProgressBase& UIEpisodeDataContainer::Progress() const {
    return DataManager::EpisodeProgress();
}

void UIEpisodeDataContainer::LoadEpisodeData(int nEpisodeNo, int nEpisodeSubNo,
                                             Ref<UISlotItemSelectWindow> selectWindow, Action<> onLoadDone,
                                             bool isUserSwitch) {
    LoadBundle(GlobalFunctions::GetEpisodeAssetFileName(nEpisodeNo, nEpisodeSubNo),
               GlobalFunctions::GetEpisodeCode(nEpisodeNo, nEpisodeSubNo), selectWindow,
               std::move(onLoadDone), isUserSwitch);
}

void UIEpisodeDataContainer::PrepareEpisode(EpisodeData& episode) {
    // The sound is started only if it is not yet playing, so going from one outdoor episode to
    // another does not restart it. An indoor episode stops it.
    if (!episode.IsOutsideEpisode()) {
        AudioController::Stop(DefineValues::SFX_LOBBY_OUTSIDE);
    } else if (!AudioController::IsPlaying(DefineValues::SFX_LOBBY_OUTSIDE)) {
        AudioController::Play(DefineValues::SFX_LOBBY_OUTSIDE);
    }
    // GetNewerVersionSlotList is asked by episode code, and UpdateSlotInfo still checks each row's
    // id and version before taking its price and priorities.
    episode.UpdateSlotList(
        DataManager::AlteredDecorationItemSlotInfo().GetNewerVersionSlotList(episode.EpisodeCode()));
}

void UIEpisodeDataContainer::OnDestroyed() {
    UIEpisodeDataContainerBase::OnDestroyed();
    // The sound is not tied to this object, so it has to be stopped here when the lobby's episode
    // goes away.
    AudioController::Stop(DefineValues::SFX_LOBBY_OUTSIDE);
}

void UIEpisodeDataContainer::OpenEpisode() {
    // The tutorial needs all three: it is still available, no slot has been placed, and this is
    // the first career episode. The last test reads episodeData, so the episode must be loaded by
    // then.
    const bool needsTutorial = TutorialManager::TutorialAvailibilityCheck(Enum_TutorialCode::FirstSlot) &&
                               Progress().GetPlacedSlotCount() == 0 &&
                               episodeData->EpisodeCode() == DefineValues::FirstCareerEpisodeCode;
    if (!needsTutorial) return UIEpisodeDataContainerBase::OpenEpisode();

    AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL("04. First Cutscene Started");
    // Leaves a single offer for the tutorial to point at. The test means an empty list is not
    // padded with a made-up id of 0.
    if (slotPriority.size() > 1) slotPriority.resize(1);
    PlayPrologueEffect({this, &UIEpisodeDataContainer::StartFirstSlotTutorial});
}

void UIEpisodeDataContainer::PlayPrologueEffect(Action<> callBack) {
    Log::Info("PlayPrologueEffect start");
    UIEpisodeDataContainerBase::PlayPrologueEffect(std::move(callBack));
}

void UIEpisodeDataContainer::StartFirstSlotTutorial() {
    AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL("05. First Cutscene Ended");
    ReportPrologue();
    // A promotion that is ready takes the tutorial's place in this call, and the lobby objects are
    // then not hidden.
    if (TW_CrossPromotionBase::IsReady(TW_CrossPromotion::CrossPromotionType::FailLobby)) {
        TW_CrossPromotionBase::ShowPopup();
        return;
    }
    UILobbyMain::Instance()->HideObjects();
    // A shorter list just goes without the tag; the tutorial is started either way.
    if (TutorialSlotIdx < mySlotList.size()) {
        mySlotList[TutorialSlotIdx]->Self().Add<TutorialObjectTag>(Enum_TutorialCode::FirstSlot);
    }
    TutorialManager::Instance()->CreateTutorial(Enum_TutorialCode::FirstSlot);
    TutorialManager::Instance()->TutorialStart(Enum_TutorialCode::FirstSlot);
}

std::function<Vec2(int)> UIEpisodeDataContainer::IconPositionSource() {
    // The lambda keeps a bare this, so it must not be called after the container is destroyed. It
    // looks the position up on each call and therefore sees later rebalancing.
    return [this](int slotID) { return onGetNewPosition(slotID); };
}

void UIEpisodeDataContainer::RebalanceSlotPosition(bool isFirst) {
    // Built anew in the order of slotPriority, because onGetNewPosition pairs the two lists by
    // index.
    slotPriorityPosition.clear();
    for (int slotID : slotPriority) {
        if (const auto item = FindSlotItem(slotID))
            slotPriorityPosition.push_back(item->CurrentIconGroupPos());
    }
    // Needs all positions at once, since each icon is checked against every other. It changes the
    // collected values, not the items themselves.
    SlotOffers::Spread(slotPriorityPosition);
    if (isFirst) ResetSlots();
}

Vec2 UIEpisodeDataContainer::onGetNewPosition(int nItemID) const {
    const size_t offer = std::ranges::find(slotPriority, nItemID) - slotPriority.begin();
    // An id that is not found gives an offer equal to slotPriority.size(), which fails the test as
    // long as there are no more positions than offers; the result is then zero. The view's
    // position is added at the time of the call, so the answer follows a view that has moved.
    return offer < slotPriorityPosition.size() ? slotPriorityPosition[offer] + View->Self().position : Vec2{};
}

// Searches by id because mySlotList is in drawing order, not in the order of the offers. Null
// entries are skipped.
Ref<UIEpisodeSlotItem> UIEpisodeDataContainer::FindSlotItem(int slotID) const {
    for (const Ref<UIEpisodeSlotItem>& item : mySlotList) {
        if (item && item->MySlotInfo().slotID == slotID) return item;
    }
    return {};
}

// A first tap starts placing a slot, and any tap while one is being placed gives that up.
void UIEpisodeDataContainer::SlotSelected(int nSlotIdx) {
    // ResetSlots stands first so that it runs even for a negative index. Only the lower bound is
    // checked here, so the caller must pass an index below mySlotList.size().
    if (ResetSlots() || nSlotIdx < 0) return AbandonSelection();
    mySlotList[nSlotIdx]->ClickCurrentState();
    ResetSlots(nSlotIdx > 0, nSlotIdx);
}

void UIEpisodeDataContainer::OnCancelSlotItemSelect() {
    Log::Error("아이템 선택 취소함");
    UIEpisodeDataContainerBase::OnCancelSlotItemSelect();
}

void UIEpisodeDataContainer::OnClickBackground() {
    // Background taps are ignored during a tutorial, so they cannot disturb the step the player is
    // being led through.
    if (!TutorialManager::IsTutorialInProgress()) UIEpisodeDataContainerBase::OnClickBackground();
}

void UIEpisodeDataContainer::OnAfterEpisodeEnd() {
    // Progress moves on first, so that the window opened next already finds the new episode as the
    // current one.
    DataManager::EpisodeProgress().MoveToNextEpisode();
    if (const auto broker = FindOfType<UIEpisodeWindowBroker>()) broker->OnEpisodeWindowOpen();
    CheckScreenShotButtonActive();
}

void UIEpisodeDataContainer::CheckNewEpisodeOepend() {
    const EpisodeProgressInfo& current = Progress().CurrentEpisodeProgressInfo();
    const auto isOpenAndLater = [&](const EpisodeProgressInfo& other) {
        return other.isOpened && other.episodeCode > current.episodeCode;
    };
    // The alert needs the current episode to be clear and an opened one with a higher code. With
    // code 3 clear, an open 4 brings it up, but an open 2 does not.
    if (current.IsClear() && std::ranges::any_of(Progress().episodeProgressInfo, isOpenAndLater)) {
        PopupManager::ShowPopup(Popups().PopUpNewEpisodeAlert);
    }
}

SOLVANTA_COMPONENT(UIEpisodeDataContainer);

}  // namespace solvanta
