// The spot that a slot's handle is dragged to. It lights up while the handle is near enough.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class UIEffectPlayer;

class UIDropArea : public Component {
public:
    static constexpr float Tolerance = 200;

    // The point is in the space of the spot's parent.
    bool AmIInDropArea(Vec2 point);
    void DropSuccess() { ReturnEffect(); }

protected:
    void OnEnable() override { ReturnEffect(); }

private:
    void PlayEffect();
    void ReturnEffect();

    Ref<UIEffectPlayer> effect;
};

}  // namespace solvanta
