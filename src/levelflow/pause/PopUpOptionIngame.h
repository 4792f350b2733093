// The pause popup: the sound switches, and the way out of the level.
#pragma once

#include "levelflow/PopUpForIngame.h"
#include "startup/options/SoundSwitches.h"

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

    SoundSwitches switches{"BGM_Ingame", "2. InGame"};
};

}  // namespace solvanta
