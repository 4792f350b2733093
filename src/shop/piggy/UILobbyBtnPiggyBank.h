// The lobby's pig, with the jewels it holds. Its taps are the lobby scene's to handle.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace solvanta {

class Text;

class UILobbyBtnPiggyBank : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

    void SetCount();

    std::vector<Ref<Object>> pigIcons;
    Ref<Text> txtCount;
};

}  // namespace solvanta
