// The special offer's lobby button. It counts down, and grows restless in the last hour.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class Animator;
class Text;

class UILobbyBtnSpecialOffer : public Component {
public:
    void Bind(Binder& bind) override;

    void OnClick();

private:
    void Start() override;
    void OnDisable() override;

    void Tick(float time);
    void RemoveButton();

    Ref<Text> txtTime;
    Ref<Animator> anim;
};

}  // namespace solvanta
