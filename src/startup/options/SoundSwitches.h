// The switches for effects and music, which the lobby's options and the pause popup both show.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/Object.h"

namespace solvanta {

class SoundSwitches {
public:
    // `music` starts when its switch is turned on, and `place` is what analytics call the screen.
    SoundSwitches(std::string music, std::string place) : music(std::move(music)), place(std::move(place)) {}

    void Bind(Binder& bind);

    // Shows the stored options and puts them into effect.
    void Apply();
    void ToggleSFX();
    void ToggleBGM();
    void ReportChange() const;

private:
    void SetSFX(bool on);
    void SetBGM(bool on);

    std::string music;
    std::string place;
    Ref<Object> btnSFXOn, btnSFXOff;
    Ref<Object> btnBGMOn, btnBGMOff;
};

}  // namespace solvanta
