// The lobby's gauge of the win streak. It hides itself while the event is not running.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class UIPartyTimeGage : public Component {
public:
    void Bind(Binder& bind) override;
    bool CheckAvalilable() const;
    void SetStep();
    void ShowPopUp();

private:
    void Start() override;

    std::vector<Ref<Object>> iconComplete;
};

}  // namespace solvanta
