/*
 * Lets the player try out variants for one slot at a time and reports each choice through a single
 * callback. Opening stores the callback, fills the places and announces the slot by signal. Taps
 * send a variant's number, while the two buttons send Confirm or Cancel and then close the window,
 * which drops the callback.
 */
#include "lobby/slot/UISlotItemSelectWindow.h"

#include "engine/Prelude.h"
#include "framework/events/SignalManager.h"
#include "framework/events/SignalTypes.h"
#include "framework/pooling/ParticlePoolManager.h"
#include "lobby/episode/DecorationItemSlot.h"
#include "lobby/tutorial/TutorialManager.h"

namespace solvanta {
namespace {

// The window keeps its effects, and plays them again and again.
void SpawnOnce(Ref<UIEffectPlayer>& player, const Template& effect, Ref<Object> parent) {
    // The field outlives each opening, so later calls find the player and do nothing.
    if (player) return;
    player = ParticlePoolManager::PlayParticle(effect, parent, false);
    player->PoolSetting(true, false);
}

}  // namespace

void UISlotItemSelectWindow::Bind(Binder& bind) {
    UIObjectWithEffectBase::Bind(bind);
    bind.Field("imageSelectable", imageSelectable);
    bind.Field("imageSelectableBG", imageSelectableBG);
    bind.Field("goUIObjects", goUIObjects);
    bind.Field("selectMarker", selectMarker);
    bind.Field("openEffectPos", openEffectPos);
    bind.Field("closeEffectPos", closeEffectPos);
    bind.Handler("OnSelectObject", &UISlotItemSelectWindow::OnSelectObject);
    bind.Handler("OnConfirmButton", &UISlotItemSelectWindow::OnConfirmButton);
    bind.Handler("OnCancelButton", &UISlotItemSelectWindow::OnCancelButton);
}

void UISlotItemSelectWindow::OpenSlotItemSelectWindow(const DecorationItemSlot& slotInfo,
                                                      Action<int> onSelectItem) {
    // A slot with nothing chosen may hold a negative index; -1 puts the marker on place 0.
    MoveMarker(std::max(slotInfo.CurrnetSelectedItemIdx, 0));
    // The callback must be in place before Init, which may select a variant straight away.
    currentSelectAction = std::move(onSelectItem);
    goUIObjects->SetActive(true);
    Init(slotInfo);
    RegisterCloseButtonEvent({this, &UISlotItemSelectWindow::OnCancelButton});
    UIOpen();
    SignalManager<const DecorationItemSlot*>::Notify(SignalTypes::OPEN_SLOT_WINDOW, &slotInfo);
}

void UISlotItemSelectWindow::Init(const DecorationItemSlot& slotInfo) {
    SpawnOnce(openEffect, ParticlePoolManager::Instance()->Particle_SlotOpen, openEffectPos);
    SpawnOnce(closeEffect, ParticlePoolManager::Instance()->Particle_SlotClose, closeEffectPos);
    nCurrentSlotIdx = slotInfo.SlotIndex();
    for (int place = 0; place < std::ssize(imageSelectable); ++place) {
        imageSelectable[place]->sprite = slotInfo.GetItemIcon(place);
        // Places beyond the list are hidden: with three items, places 0 to 2 show and place 3 does
        // not.
        imageSelectableBG[place]->SetActive(place < std::ssize(slotInfo.itemList));
    }
    // A slot that is not built previews its first variant at once. A built one keeps what it has,
    // and the callback stays quiet.
    if (!slotInfo.IsBuilt()) OnSelectObject(0);
}

void UISlotItemSelectWindow::MoveMarker(int idx) {
    selectMarker->SetActive(false);  // So that it pops up anew.
    // An index past the last place leaves the marker hidden.
    if (idx >= std::ssize(imageSelectableBG)) return;
    selectMarker->SetParent(imageSelectableBG[idx]);
    selectMarker->SetActive(true);
}

void UISlotItemSelectWindow::OnSelectObject(int idx) {
    MoveMarker(idx);
    if (!currentSelectAction)
        return Log::Error("현재 선택 슬롯 액션이 null일 수 없음. 체크. " + std::to_string(idx));
    currentSelectAction(idx);
}

void UISlotItemSelectWindow::OnConfirmButton() {
    // The callback has to hear the result before Close empties it.
    currentSelectAction(Confirm);
    Close(true);
}

void UISlotItemSelectWindow::OnCancelButton() {
    // A tutorial blocks cancelling altogether, so the window stays open with its callback.
    if (TutorialManager::IsTutorialInProgress()) return;
    currentSelectAction(Cancel);
    Close(false);
}

void UISlotItemSelectWindow::Close(bool isConfirm) {
    // The closing step is for a tray that is showing, so it has to be tested before the tray is
    // hidden below.
    if (goUIObjects->IsActiveSelf()) UIClose();
    currentSelectAction = {};
    goUIObjects->SetActive(false);
    RemoveCloseButtonEvent();
    SignalManager<bool>::Notify(SignalTypes::CLOSE_SLOT_WINDOW, isConfirm);
}

bool UISlotItemSelectWindow::IsOpen(int nSlotNo) {
    if (!goUIObjects->IsActiveSelf()) return false;
    if (nCurrentSlotIdx == nSlotNo) return true;
    // Open for slot 3 and asked about slot 5, the window cancels slot 3's choice and answers
    // false. In a tutorial that cancel does nothing.
    OnCancelButton();
    return false;
}

SOLVANTA_COMPONENT(UISlotItemSelectWindow);

}  // namespace solvanta
