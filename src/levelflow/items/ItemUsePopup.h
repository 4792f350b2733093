// The overlay that is shown while an item is armed.
#pragma once

#include "framework/core/Singleton.h"

namespace solvanta {

class ItemUsePopup : public Singleton<ItemUsePopup> {
public:
    void Bind(Binder& bind) override;

    void ShowPopup(int itemIdx, bool isFree);
    bool IsShown() const { return Switch->IsActiveSelf(); }
    // False once after it opened, for the very tap that opened it.
    bool CanClose() { return !std::exchange(isShowPopupStart, false); }
    void CancelItem();
    void Close();

private:
    Ref<Object> Switch;
    bool isShowPopupStart = false;
};

}  // namespace solvanta
