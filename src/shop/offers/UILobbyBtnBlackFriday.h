// The seasonal pack's lobby button.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class UILobbyBtnBlackFriday : public Component {
public:
    void Bind(Binder& bind) override;

    void OnClick();

private:
    void Start() override;
};

}  // namespace solvanta
