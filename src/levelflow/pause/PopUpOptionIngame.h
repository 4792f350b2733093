// The pause popup: the sound switches, and the way out of the level.
#pragma once

#include "levelflow/PopUpForIngame.h"

namespace solvanta {

class PopUpOptionIngame : public PopUpForIngame {
public:
    void Bind(Binder& bind) override;
    void OnToggleSFX();
    void OnToggleBGM();
    void GameExit();
    void Resume() { Close(); }

private:
    void Start() override;
    void SetSFX(bool isOn);
    void SetBGM(bool isOn);

    Ref<Object> btnSFXOn;
    Ref<Object> btnSFXOff;
    Ref<Object> btnBGMOn;
    Ref<Object> btnBGMOff;
};

}  // namespace solvanta
