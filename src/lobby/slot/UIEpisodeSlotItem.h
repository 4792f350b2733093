// One slot in the room: its picture and, while it is offered, its icon. What a tap does is up to its state.
#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "framework/ui/UIFSM.h"
#include "framework/ui/UIObjectWithEffectBase.h"

namespace solvanta {

class DecorationItemSlot;
class Image;
class Text;
class UICutscene;
class UIDragDrop;
class UISlotItemSelectWindow;

enum class EnumEpisodeSlotState {
    NotActivated,
    IconActivated,
    IconSelectConfirm,
    ItemSelectable,
    ItemSelected
};

class UIEpisodeSlotItem : public UIObjectWithEffectBase {
public:
    // The view outlives its items.
    struct ViewCallbacks {
        Action<int> onSelected;
        Action<> onConfirmSlotItem;
        Action<> onCancelSlotItem;
        std::function<bool(int)> onAbleToBePlaced;
        std::function<Vec2(int)> onGetNewPosition;  // Optional.
    };

    enum class Icon { None, Offer, DragHandle };

    void Bind(Binder& bind) override;
    void Init(std::shared_ptr<const DecorationItemSlot> slotInfo, Ref<UISlotItemSelectWindow> selectWindow,
              Ref<UICutscene> cutscene, int nSlotItemListIndex, ViewCallbacks callbacks);

    const DecorationItemSlot& MySlotInfo() const { return *mySlotInfo; }
    bool IsPurchaced() const;
    EnumEpisodeSlotState currentState() const;
    bool IsNowSelected() const;

    // Where the icon would stand if no other were in its way.
    Vec2 CurrentIconGroupPos() const { return currentIconGroupPos; }

    // Goes to the state that the slot's data calls for. With setDisable an offer hides its icon.
    void SetSlotAsDefaultState(bool setDisable);
    void OnClickIcon();
    void ClickCurrentState();

    // The clear animation shows the room as it was, and then builds it again.
    void SetForEpisodeClearEffectHide();
    void SetForEpisodeClearEffectShow();

    // Only the picture bounces: icons are placed in screen coordinates, also in the middle of a bounce.
    void PlayOpenAnimation(Action<> endAnimation) override;
    void PlayCloseAnimation(Action<> endAnimation) override { PlayOpenAnimation(std::move(endAnimation)); }

    // The rest is for the states.

    Action<int> onSelectWindowSelectionEvent;

    const ViewCallbacks& View() const { return view; }
    UIDragDrop& DragDrop() const { return *goIconSelectable; }
    Ref<Object> IconGroup() const { return goIconGroup; }

    void ChangeState(EnumEpisodeSlotState newState) { fsm.ChangeState(static_cast<int>(newState)); }
    void CancelSelect() { view.onCancelSlotItem(); }
    void ShowIcon(Icon icon);

    // A variant that the slot does not have shows nothing.
    void SetSlotImage(int idx);

    // Plays the slot's cutscene and returns true, unless the slot is built already.
    bool PlayCutscene();

    // For a second, at the slot's icon.
    void PlayBuildEffect(const Template& effect);

    bool IsOpenSelectWindow();
    void OpenSelectWindow();
    void CloseSelectWindow();

private:
    void Update() override;
    void OnSelectObject(int idx);
    void ShowPicture(Sprite picture);
    bool SpawnAnimatedObject(int nIdx);
    void ClearAllAnimatedObj();
    void SetIconPosition();

    Ref<Object> goIconGroup;
    Ref<Object> goIconActivated;
    Ref<UIDragDrop> goIconSelectable;
    Ref<Object> goDropSpot;
    Ref<Image> slotIcon;
    Ref<Image> slotIconDrag;
    Ref<Image> decorationImage;
    Ref<Text> textItemName;
    Ref<Text> textPrice;

    std::shared_ptr<const DecorationItemSlot> mySlotInfo;
    ViewCallbacks view;
    int slotItemListIndex = -1;
    Vec2 currentIconGroupPos{};
    StateMachine::UIFSM fsm;
    Ref<UISlotItemSelectWindow> uiSlotItemSelectWindow;
    Ref<UICutscene> uiCutscene;
};

}  // namespace solvanta
