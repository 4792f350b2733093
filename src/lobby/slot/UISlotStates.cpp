/*
 * Moves a slot item through its states as the player taps, drags and picks. A tap on the offered
 * icon leads to the drag handle, a paid-for drop leads to the choice of a variant, and confirming
 * leads to the built state, from which a tap goes back to the choice. The states share one
 * UIEpisodeSlotItem and switch by calling its ChangeState, while the drop, the select window and
 * the back button reach them through callbacks.
 */
#include "lobby/slot/UISlotStates.h"

#include "data/DataManager.h"
#include "data/state/DefineValues.h"
#include "engine/audio/AudioController.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/pooling/ParticlePoolManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/ui/BackButtonHandler.h"
#include "framework/util/GlobalFunctions.h"
#include "lobby/episode/DecorationItemSlot.h"
#include "lobby/hud/UILobbyMain.h"
#include "lobby/hud/UILobbyStartButton.h"
#include "lobby/slot/UIDragDrop.h"
#include "lobby/slot/UISlotItemSelectWindow.h"
#include "lobby/tutorial/TutorialManager.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta {
namespace {

using State = EnumEpisodeSlotState;
using StateMachine::Enum_TransitionState;

// The first episode of the career and of the specials.
bool ShowsHowToDrag(const DecorationItemSlot& slot) {
    // The remainder drops everything from the ten-thousands up, so 10011 and 20011 both match and
    // 10021 does not.
    return GlobalFunctions::GetEpisodeCodeFromSlotID(slot.slotID) % 10000 == 11;
}

void ReportFirstBuild(EpisodeProgressBase& progress) {
    // Episode 2, sub-number 1, with 3 slots placed gives 21000 + 3 + 1 = 21004. The 1 stands for
    // the build being confirmed, since Confirm reports before it sends the choice.
    const int episodeBase = progress.currentEpisodeNo() * 10000 + progress.currentEpisodeSubNo() * 1000;
    AppEventManager::AppEvent_OBJ_INSTALLED(episodeBase + progress.GetPlacedSlotCount() + 1,
                                            progress.currentEpisodeCode);
}

}  // namespace

UISlotBase::UISlotBase(UIEpisodeSlotItem& uiSlotItem, EnumEpisodeSlotState state)
    : UIState(static_cast<int>(state)), uiSlotItem(uiSlotItem) {
    // Does nothing without a previous state, so a slot that has nowhere to go back to is not
    // cancelled.
    onCloseByButton = {&uiSlotItem, [this] {
                           if (prevState) this->uiSlotItem.CancelSelect();
                       }};
}

void UISlotBase::OnExit(Enum_TransitionState exitState) {
    // Going back needs the previous state's ID, so prevState may only be cleared at the end of
    // this method.
    if (exitState == Enum_TransitionState::MoveToPrev && prevState) {
        uiSlotItem.ChangeState(static_cast<State>(prevState->StateID()));
    }
    if (BackButtonHandler::HasInstance()) BackButtonHandler::Instance()->RemoveEvent(onCloseByButton);
    prevState = nullptr;
}

void UISlot_IconActivated::OnAction() {
    AppEventManager::AppEvent_BUTTON_CLICKED(Enum_AppEvent_ButtonType::Slot);
    AudioController::Play(DefineValues::SFX_Slot_Click);
    // Needs no check of its own: it returns false and changes nothing unless this tutorial is
    // running.
    TutorialManager::MoveNextStep(Enum_TutorialCode::FirstSlot);
    uiSlotItem.ChangeState(State::IconSelectConfirm);
    uiSlotItem.UIOpen();
}

UISlot_IconSelectConfirm::UISlot_IconSelectConfirm(UIEpisodeSlotItem& item)
    : UISlotBase(item, State::IconSelectConfirm), mySlotAngle(item.DragDrop().SetPosition()) {
    item.DragDrop().onDropSuccess = {&item, [this] { OnDropSuccess(); }};
}

void UISlot_IconSelectConfirm::OnEnter() {
    const ParticlePoolManager& effects = *ParticlePoolManager::Instance();
    // In other episodes spawnedFinger stays empty, and SetEffect below is given the empty
    // reference.
    if (ShowsHowToDrag(uiSlotItem.MySlotInfo())) {
        spawnedFinger = ObjectPool::Spawn(effects.FX_TutoFinger, {}, uiSlotItem.IconGroup(), mySlotAngle);
    }
    uiSlotItem.ShowIcon(UIEpisodeSlotItem::Icon::DragHandle);
    spawnedDragSlotEffect = ObjectPool::Spawn(effects.FX_SlotIconSelect, {}, uiSlotItem.DragDrop().Self());
    uiSlotItem.DragDrop().SetEffect(spawnedDragSlotEffect, spawnedFinger);
    uiSlotItem.IsOpenSelectWindow();  // Asking is what cancels another slot's choice.
    // Undone by UISlotBase::OnExit, which the override below must therefore keep calling.
    BackButtonHandler::Instance()->RegisterEvent(onCloseByButton);
}

void UISlot_IconSelectConfirm::OnDropSuccess() {
    // Having exactly the price is enough: 300 coins pass for a price of 300, 299 do not. Nothing
    // is deducted here; the price goes out with the request in Confirm. On a shortfall the
    // registered back actions run first, onCloseByButton among them, and the popup opens after
    // that.
    if (DataManager::MyInfo().coin < uiSlotItem.MySlotInfo().price) {
        BackButtonHandler::Instance()->ExecuteAll();
        PopupManager::ShowPopup(Popups().PopupNeedCoin);
        return;
    }
    AudioController::Play(DefineValues::SFX_Slot_Drop);
    if (const auto startButton = FindOfType<UILobbyStartButton>()) startButton->HideStartButtonArrow();
    uiSlotItem.ChangeState(State::ItemSelectable);
    TutorialManager::MoveNextStep(Enum_TutorialCode::FirstSlot);
}

void UISlot_IconSelectConfirm::OnExit(Enum_TransitionState exitState) {
    UISlotBase::OnExit(exitState);
    // The drag handle lets go of both effects before they return to the pool, which may hand them
    // out again.
    uiSlotItem.DragDrop().SetEffect({}, {});
    ObjectPool::Recycle(std::exchange(spawnedFinger, {}));
    ObjectPool::Recycle(std::exchange(spawnedDragSlotEffect, {}));
    uiSlotItem.ShowIcon(UIEpisodeSlotItem::Icon::None);
}

void UISlot_ItemSelectable::OnEnter() {
    const DecorationItemSlot& slot = uiSlotItem.MySlotInfo();
    // A negative index means that no variant is chosen yet, so -1 becomes 0 and the first variant
    // is preselected. Confirm still sees 0 as different from -1 and sends the request.
    nLastSelectedIdx = std::max(slot.CurrnetSelectedItemIdx, 0);
    uiSlotItem.onSelectWindowSelectionEvent = {&uiSlotItem, [this](int idx) { OnSelectObject(idx); }};
    uiSlotItem.ShowIcon(UIEpisodeSlotItem::Icon::None);

    // A demolition slot offers no variants, so it is confirmed on entry, without the window, and
    // then drawn as not built.
    if (slot.IsDemolitionSlot()) {
        Confirm();
        uiSlotItem.SetSlotImage(DecorationItemSlot::NotBuilt);
    } else {
        uiSlotItem.OpenSelectWindow();
    }
    uiSlotItem.PlayBuildEffect(ParticlePoolManager::Instance()->Particle_Install);
    UILobbyMain::Instance()->HideObjects();
}

void UISlot_ItemSelectable::OnAction() {
    uiSlotItem.IsOpenSelectWindow() ? uiSlotItem.CloseSelectWindow() : uiSlotItem.OpenSelectWindow();
}

void UISlot_ItemSelectable::OnSelectObject(int idx) {
    // Confirm and Cancel arrive through the same int as the variants, so both are sorted out
    // before idx is stored. Picking a variant only changes the picture; nothing is sent until
    // Confirm.
    if (idx == UISlotItemSelectWindow::Confirm) return Confirm();
    if (idx == UISlotItemSelectWindow::Cancel) {
        uiSlotItem.SetSlotAsDefaultState(false);
        return UILobbyMain::Instance()->ShowObjects(false);
    }
    AudioController::Play(DefineValues::SFX_Slot_Click);
    nLastSelectedIdx = idx;
    uiSlotItem.SetSlotImage(idx);
}

// Only the first build costs coins.
void UISlot_ItemSelectable::Confirm() {
    const DecorationItemSlot& slot = uiSlotItem.MySlotInfo();
    EpisodeProgressBase& progress = DataManager::EnteredEpisodeProgress();
    // The result settles three things below: which event is reported, whether the HUD is brought
    // back here, and whether the price is charged.
    const bool isFirstBuild = uiSlotItem.PlayCutscene();
    if (isFirstBuild) {
        ReportFirstBuild(progress);
    } else {
        UILobbyMain::Instance()->ShowObjects(false);
        AppEventManager::AppEvent_OBJECT_CHANGE(slot.slotID, DataManager::MyInfo().IsPaymentUser(),
                                                DataManager::EpisodeProgress().currentEpisodeCode);
    }

    uiSlotItem.ChangeState(State::ItemSelected);
    // Without a request there will be no reply to bring the other slots' offers back.
    if (nLastSelectedIdx == slot.CurrnetSelectedItemIdx) return uiSlotItem.CancelSelect();
    // With variant 2 stored, confirming 1 sends a request and confirming 2 again has already
    // returned above.
    progress.SetCurrentEpisodeSlotItem(slot.SlotIndex(), nLastSelectedIdx, isFirstBuild ? slot.price : 0,
                                       slot.SlotVersion(), uiSlotItem.View().onConfirmSlotItem);
}

void UISlot_ItemSelected::OnAction() {
    // With a window open, the tap only closes it and the state stays; otherwise ItemSelectable
    // opens the window again on entry.
    if (uiSlotItem.IsOpenSelectWindow()) return uiSlotItem.CloseSelectWindow();
    AudioController::Play(DefineValues::SFX_Slot_Click);
    AppEventManager::AppEvent_BUTTON_CLICKED(Enum_AppEvent_ButtonType::Object);
    uiSlotItem.ChangeState(State::ItemSelectable);
}

}  // namespace solvanta
