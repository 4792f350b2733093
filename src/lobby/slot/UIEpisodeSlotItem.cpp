/*
 * Runs one decoration slot, from its data to its picture, icon and selection. Init stores the data
 * and callbacks, registers the states and enters the one that the data calls for. A tap on the
 * icon only reports to the view; ClickCurrentState is what passes a click to the current state.
 * The states work through the slot's public methods, and choices in the shared select window come
 * back through OnSelectObject.
 */
#include "lobby/slot/UIEpisodeSlotItem.h"

#include <algorithm>

#include "engine/Prelude.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/pooling/ParticlePoolManager.h"
#include "framework/text/LocalizationText.h"
#include "lobby/cutscene/UICutscene.h"
#include "lobby/episode/DecorationItemSlot.h"
#include "lobby/slot/UIDragDrop.h"
#include "lobby/slot/UISlotItemSelectWindow.h"
#include "lobby/slot/UISlotOutOfBoundaryChecker.h"
#include "lobby/slot/UISlotStates.h"
#include "lobby/tutorial/TutorialManager.h"

namespace solvanta {
namespace {

using State = EnumEpisodeSlotState;

constexpr float EffectSeconds = 1;
constexpr float IconFadeSeconds = 0.2f;

// A bounce is measured in pixels, so that a wall moves no further than a chair.
constexpr float BouncePixels = 44;
constexpr float MostBounce = 0.1f;
constexpr float BounceSeconds = 0.45f;
constexpr int BounceSwings = 6;

}  // namespace

void UIEpisodeSlotItem::Bind(Binder& bind) {
    UIObjectWithEffectBase::Bind(bind);
    bind.Field("goIconGroup", goIconGroup);
    bind.Field("goIconActivated", goIconActivated);
    bind.Field("goIconSelectable", goIconSelectable);
    bind.Field("goDropSpot", goDropSpot);
    bind.Field("slotIcon", slotIcon);
    bind.Field("slotIconDrag", slotIconDrag);
    bind.Field("decorationImage", decorationImage);
    bind.Field("textItemName", textItemName);
    bind.Field("textPrice", textPrice);
    bind.Handler("OnClickIcon", &UIEpisodeSlotItem::OnClickIcon);
}

void UIEpisodeSlotItem::Init(std::shared_ptr<const DecorationItemSlot> slotInfo,
                             Ref<UISlotItemSelectWindow> selectWindow, Ref<UICutscene> cutscene,
                             int nSlotItemListIndex, ViewCallbacks callbacks) {
    mySlotInfo = std::move(slotInfo);
    uiSlotItemSelectWindow = selectWindow;
    uiCutscene = cutscene;
    slotItemListIndex = nSlotItemListIndex;
    view = std::move(callbacks);

    // The number is appended to the existing name, counted from 1, so slot index 0 ends in 1.
    Self().name += std::to_string(mySlotInfo->SlotIndex() + 1);
    Self().position = mySlotInfo->iconPos;
    textItemName->SetText(LocalizationText::GetText(mySlotInfo->itemName));
    textPrice->SetNumber(mySlotInfo->price);
    // Both images share one icon. If the data has none, they keep the sprites they already had.
    if (const Sprite icon = mySlotInfo->GetSlotIcon()) slotIcon->sprite = slotIconDrag->sprite = icon;

    // The states must be registered before SetSlotAsDefaultState below, which switches to one of
    // them.
    fsm.AddState(std::make_unique<UISlot_NotActivated>(*this));
    fsm.AddState(std::make_unique<UISlot_IconActivated>(*this));
    fsm.AddState(std::make_unique<UISlot_IconSelectConfirm>(*this));
    fsm.AddState(std::make_unique<UISlot_ItemSelectable>(*this));
    fsm.AddState(std::make_unique<UISlot_ItemSelected>(*this));

    // The corrected position is kept apart from the group's own, because SetIconPosition may move
    // the group later.
    currentIconGroupPos = UISlotOutOfBoundaryChecker::instance()->CheckOutOfBoundary(*goIconGroup);
    goIconGroup->SetWorldPosition(currentIconGroupPos);
    // Update fades the icons in from here.
    goIconGroup->alpha = 0;
    SetSlotAsDefaultState(false);
}

// Offers keep out of the way of the story.
void UIEpisodeSlotItem::Update() {
    const float direction = uiCutscene && uiCutscene->IsPlaying() ? -1 : 1;
    // A full fade takes 0.2 seconds: a frame of 0.02 seconds changes alpha by 0.1, and the clamp
    // holds it between 0 and 1.
    goIconGroup->alpha =
        std::clamp(goIconGroup->alpha + direction * Time::Delta() / IconFadeSeconds, 0.f, 1.f);
}

bool UIEpisodeSlotItem::IsPurchaced() const {
    return mySlotInfo->IsBuilt();
}

EnumEpisodeSlotState UIEpisodeSlotItem::currentState() const {
    return static_cast<State>(fsm.CurrentState()->StateID());
}

bool UIEpisodeSlotItem::IsNowSelected() const {
    return currentState() == State::IconSelectConfirm || currentState() == State::ItemSelectable;
}

void UIEpisodeSlotItem::SetSlotAsDefaultState(bool setDisable) {
    if (!mySlotInfo) return Log::Error("this.mySlotInfo is null");

    ShowPicture(mySlotInfo->GetSlotDecorationImage());
    // A variant without an animation must also remove the one left from before.
    if (!SpawnAnimatedObject(mySlotInfo->CurrnetSelectedItemIdx)) ClearAllAnimatedObj();

    // The order of these tests matters. A demolition slot with no picture left is inactive even if
    // it counts as built, and the view is asked about placement only for a slot that is not built.
    if (mySlotInfo->IsDemolitionSlot() && !decorationImage->sprite) return ChangeState(State::NotActivated);
    if (IsPurchaced()) return ChangeState(State::ItemSelected);
    if (!view.onAbleToBePlaced(mySlotInfo->slotID)) return ChangeState(State::NotActivated);

    ChangeState(State::IconActivated);
    // This comes after the state change, so that it overrides any icon the new state has shown.
    if (setDisable) ShowIcon(Icon::None);
    SetIconPosition();
}

void UIEpisodeSlotItem::OnClickIcon() {
    // During a tutorial, taps count only while the slot is on offer.
    if (TutorialManager::IsTutorialInProgress() && currentState() != State::IconActivated) return;
    // An inactive slot reports -1 in place of its list index.
    view.onSelected(currentState() == State::NotActivated ? -1 : slotItemListIndex);
}

void UIEpisodeSlotItem::ClickCurrentState() {
    if (currentState() == State::NotActivated) return;
    UIOpen();
    fsm.OnClickCurrentState();
}

void UIEpisodeSlotItem::ShowIcon(Icon icon) {
    goIconActivated->SetActive(icon == Icon::Offer);
    // The handle and its drop spot appear and vanish together.
    goIconSelectable->Self().SetActive(icon == Icon::DragHandle);
    goDropSpot->SetActive(icon == Icon::DragHandle);
}

void UIEpisodeSlotItem::SetIconPosition() {
    const Vec2 position = view.onGetNewPosition ? view.onGetNewPosition(mySlotInfo->slotID) : Vec2{};
    // A zero vector means no new position, so the view cannot send an icon to exactly (0, 0).
    if (position != Vec2{}) goIconGroup->SetWorldPosition(position);
}

void UIEpisodeSlotItem::ShowPicture(Sprite picture) {
    // The picture is tested before the next line moves it away; afterwards the parameter can no
    // longer be relied on.
    decorationImage->SetEnabled(static_cast<bool>(picture));
    decorationImage->sprite = std::move(picture);
    if (decorationImage->sprite) decorationImage->SetNativeSize();
}

void UIEpisodeSlotItem::SetSlotImage(int idx) {
    ShowPicture(mySlotInfo->GetSlotDecorationImage(idx));
    if (decorationImage->sprite) PlayOpenAnimation({});
}

bool UIEpisodeSlotItem::SpawnAnimatedObject(int nIdx) {
    const Template animation = mySlotInfo->TryGetAnimationObj(nIdx);
    if (!animation) return false;
    // Old children go only once a new template is found. On false they are still there, and the
    // caller decides.
    ClearAllAnimatedObj();
    ObjectPool::Spawn(animation, {}, decorationImage->Self());
    return true;
}

void UIEpisodeSlotItem::ClearAllAnimatedObj() {
    decorationImage->Self().DestroyChildren();
}

void UIEpisodeSlotItem::PlayOpenAnimation(Action<> endAnimation) {
    Object& picture = decorationImage->Self();
    // A bounce cut short would leave the picture at an odd scale, so the old one is stopped and
    // the scale reset first.
    tween::KillAll(picture);
    picture.scale = {1, 1};
    // Each axis is worked out alone. A side of 880 pixels gets 44 / 880 = 0.05, while one of 200
    // counts as 440 and gets the limit of 0.1, which is 20 pixels.
    const Vec2 punch = BouncePixels / glm::max(picture.Size(), BouncePixels / MostBounce);
    tween::PunchScale(picture, punch, BounceSeconds, BounceSwings, 0);
    // The callback runs at once and does not wait for the bounce.
    endAnimation();
}

void UIEpisodeSlotItem::PlayBuildEffect(const Template& effect) {
    const Ref<UIEffectPlayer> player = ParticlePoolManager::PlayParticle(effect, goIconGroup, false);
    player->Self().SetParentKeepingPlace(Self());  // The icons fade for a cutscene, and the effect must not.
    player->PlayEffect(false);
    tween::After(EffectSeconds, {player, [player] { player->StopEffect(); }});
}

bool UIEpisodeSlotItem::PlayCutscene() {
    // Letting go of the cutscene also stops Update from hiding this slot's icons while it plays.
    if (IsPurchaced()) uiCutscene = {};
    if (!uiCutscene) return false;
    uiCutscene->Play(mySlotInfo->cutscene, view.onConfirmSlotItem, mySlotInfo->iconPos);
    return true;
}

bool UIEpisodeSlotItem::IsOpenSelectWindow() {
    // This can do more than ask: if the window is open for another slot, it tries to cancel that
    // choice.
    return uiSlotItemSelectWindow->IsOpen(mySlotInfo->SlotIndex());
}

void UIEpisodeSlotItem::OpenSelectWindow() {
    uiSlotItemSelectWindow->OpenSlotItemSelectWindow(*mySlotInfo, {this, &UIEpisodeSlotItem::OnSelectObject});
}

void UIEpisodeSlotItem::CloseSelectWindow() {
    uiSlotItemSelectWindow->OnCancelButton();
}

void UIEpisodeSlotItem::OnSelectObject(int idx) {
    // Listeners get the raw number first, so they must expect Confirm and Cancel as well as
    // variants.
    onSelectWindowSelectionEvent(idx);
    const ParticlePoolManager& effects = *ParticlePoolManager::Instance();
    if (idx != UISlotItemSelectWindow::Confirm) return PlayBuildEffect(effects.Particle_Selected);
    PlayCloseAnimation({});
    PlayBuildEffect(effects.Particle_Install_Completed);
}

void UIEpisodeSlotItem::SetForEpisodeClearEffectHide() {
    // A slot with no default image had nothing to show before it was built, so the whole object is
    // hidden.
    if (!mySlotInfo->hasDefaultImage || mySlotInfo->IsDemolitionSlot()) return Self().SetActive(false);
    ShowPicture(mySlotInfo->GetDefaultDecorationImage());
}

void UIEpisodeSlotItem::SetForEpisodeClearEffectShow() {
    // Demolition slots were switched off by the hide step and stay off.
    if (mySlotInfo->IsDemolitionSlot()) return;
    ShowPicture(mySlotInfo->GetSlotDecorationImage());
    Self().SetActive(true);
}

SOLVANTA_COMPONENT(UIEpisodeSlotItem);

}  // namespace solvanta
