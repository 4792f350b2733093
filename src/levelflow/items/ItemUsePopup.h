// Shades the level while an item is armed, and says what the item does.
#pragma once

#include "framework/core/Singleton.h"

namespace solvanta {

class Text;

// The overlay's picture of one item, with its count.
class ArmedItem : public Component {
public:
    int iid = 0;

    void Bind(Binder& bind) override;
    void ShowStock(bool isFree);

private:
    Ref<Object> countObject;
    Ref<Text> countText;
    Ref<Object> addObject;
    Ref<Object> freeObject;
};

class ItemUsePopup : public Singleton<ItemUsePopup> {
public:
    void Bind(Binder& bind) override;

    void ShowPopup(int itemIdx, bool isFree);
    bool IsShown() const { return Switch->IsActiveSelf(); }

    // False the first time after showing: that is the release of the tap that armed the item.
    bool CanClose() { return !std::exchange(isShowPopupStart, false); }
    void CancelItem();
    void Close();

private:
    Ref<Object> Switch;
    std::vector<Ref<ArmedItem>> items;
    bool isShowPopupStart = false;
};

}  // namespace solvanta
