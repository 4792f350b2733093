// A popup that waits below the screen and slides up over the board.
#pragma once

#include "framework/popup/DefaultPopup.h"

namespace solvanta {

class PopUpForIngame : public DefaultPopup {
public:
    void Bind(Binder& bind) override;
    void PopupCreated() override;
    void PlayPopupInAnimation() override;

protected:
    static constexpr float SlideSeconds = 0.5f;

    void OnCreate() override;

private:
    Ref<Button> btnClose;
};

}  // namespace solvanta
