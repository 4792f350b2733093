// The five states of a slot item, in the order in which a slot is built.
#pragma once

#include "lobby/slot/UIEpisodeSlotItem.h"

namespace solvanta {

class UISlotBase : public StateMachine::UIState {
public:
    UISlotBase(UIEpisodeSlotItem& uiSlotItem, EnumEpisodeSlotState state);
    void OnExit(StateMachine::Enum_TransitionState exitState) override;

protected:
    UIEpisodeSlotItem& uiSlotItem;
};

// Not offered yet, or demolished.
class UISlot_NotActivated final : public UISlotBase {
public:
    explicit UISlot_NotActivated(UIEpisodeSlotItem& item)
        : UISlotBase(item, EnumEpisodeSlotState::NotActivated) {}
    void OnEnter() override { uiSlotItem.ShowIcon(UIEpisodeSlotItem::Icon::None); }
};

// Offered.
class UISlot_IconActivated final : public UISlotBase {
public:
    explicit UISlot_IconActivated(UIEpisodeSlotItem& item)
        : UISlotBase(item, EnumEpisodeSlotState::IconActivated) {}
    void OnEnter() override { uiSlotItem.ShowIcon(UIEpisodeSlotItem::Icon::Offer); }
    void OnAction() override;
};

// Waiting for the handle to be dragged onto the spot.
class UISlot_IconSelectConfirm final : public UISlotBase {
public:
    explicit UISlot_IconSelectConfirm(UIEpisodeSlotItem& item);
    void OnEnter() override;
    void OnExit(StateMachine::Enum_TransitionState exitState) override;

private:
    void OnDropSuccess();

    float mySlotAngle;
    Ref<Object> spawnedDragSlotEffect;
    Ref<Object> spawnedFinger;
};

// The player is choosing a variant.
class UISlot_ItemSelectable final : public UISlotBase {
public:
    explicit UISlot_ItemSelectable(UIEpisodeSlotItem& item)
        : UISlotBase(item, EnumEpisodeSlotState::ItemSelectable) {}
    void OnEnter() override;
    void OnAction() override;
    void OnExit(StateMachine::Enum_TransitionState) override { uiSlotItem.onSelectWindowSelectionEvent = {}; }

private:
    void OnSelectObject(int idx);
    void Confirm();

    int nLastSelectedIdx = 0;
};

// Built. A tap offers the variants again.
class UISlot_ItemSelected final : public UISlotBase {
public:
    explicit UISlot_ItemSelected(UIEpisodeSlotItem& item)
        : UISlotBase(item, EnumEpisodeSlotState::ItemSelected) {}
    void OnEnter() override { uiSlotItem.ShowIcon(UIEpisodeSlotItem::Icon::None); }
    void OnAction() override;
};

}  // namespace solvanta
