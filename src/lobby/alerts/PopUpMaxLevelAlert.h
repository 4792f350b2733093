// Tells a player who has cleared every level so, and offers a random one.
#pragma once

#include "framework/popup/DropInPopup.h"

namespace solvanta {

class PopUpMaxLevelAlert : public DropInPopup {
public:
    bool IsPlay = false;

    void Bind(Binder& bind) override;
    void Play();

protected:
    void OnEnable() override;
};

}  // namespace solvanta
