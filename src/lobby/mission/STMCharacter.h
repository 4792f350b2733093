// The box mission's progress and countdown on the popups before a level.
#pragma once

#include "lobby/mission/STMProgressView.h"

namespace solvanta {

class STMCharacter final : public STMProgressView {
public:
    void Bind(Binder& bind) override;

    // Brings the widget up to date. False when no mission is running, and it is not to be shown.
    bool CheckSTMState();
    void ClickSTMInfo();

private:
    void OnDisable() override { RemoveTimer(); }
    void AddTimer();
    void RemoveTimer();
    void Tick(float time);

    Ref<Text> txtTimer;
};

}  // namespace solvanta
