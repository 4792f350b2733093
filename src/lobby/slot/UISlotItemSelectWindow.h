// The tray of variants that all slots share: a tap previews one, and the player confirms or cancels.
#pragma once

#include <vector>

#include "framework/ui/UIObjectWithEffectBase.h"

namespace solvanta {

class DecorationItemSlot;
class Image;

class UISlotItemSelectWindow : public UIObjectWithEffectBase {
public:
    // What the action hears besides the number of a variant.
    static constexpr int Confirm = 999;
    static constexpr int Cancel = -1;

    void Bind(Binder& bind) override;
    void OpenSlotItemSelectWindow(const DecorationItemSlot& slotInfo, Action<int> onSelectItem);
    void OnSelectObject(int idx);
    void OnConfirmButton();
    void OnCancelButton();
    void Close(bool isConfirm);

    // Cancels the choice for any other slot.
    bool IsOpen(int nSlotNo);

    // The tray slides in by its own clip, and is gone at once.
    void PlayOpenAnimation(Action<> endAnimation) override { endAnimation(); }
    void PlayCloseAnimation(Action<>) override {}

private:
    void Init(const DecorationItemSlot& slotInfo);
    void MoveMarker(int idx);

    std::vector<Ref<Image>> imageSelectable;
    std::vector<Ref<Object>> imageSelectableBG;
    Ref<Object> goUIObjects;
    Ref<Object> selectMarker;
    Ref<Object> openEffectPos;
    Ref<Object> closeEffectPos;
    Action<int> currentSelectAction;
    int nCurrentSlotIdx = -1;
};

}  // namespace solvanta
