// Opens the career or the special episode window.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class UIEpisodeWindowBroker : public Component {
public:
    void Bind(Binder& bind) override;
    void OnEpisodeWindowOpen() {}             // WAITING
    void CheckCurrentEpisodeType() {}         // WAITING
    void CheckSpecialEpisodeEnterEnable() {}  // WAITING
};

}  // namespace solvanta
