// The character that takes the regular one's place on a start popup to announce boosters won or lost.
#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace solvanta {

class Animator;

class FX_PartyTimeCharacter : public Component {
public:
    void Bind(Binder& bind) override;

    // False when there is no streak to celebrate.
    bool PlayOnHasBooster();
    void PlayOnLossBooster();

private:
    void init();
    Routine Announce(std::string trigger, std::string sound);

    Ref<Animator> fx_character;
    Ref<Object> OldCharacter;
    Vec2 hiddenPosition{};
    float shownY = 0;
};

}  // namespace solvanta
