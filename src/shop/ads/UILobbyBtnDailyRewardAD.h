// The lobby button of the daily ads. It counts the views that are left, and goes with the last.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class Text;

class UILobbyBtnDailyRewardAD : public Component {
public:
    void Bind(Binder& bind) override;

    void OnClick();

private:
    void Start() override;

    void SetWatchState(int watchCount);

    Ref<Text> txtRemainWatchCount;
    int deafUntilFrame = -1;
};

}  // namespace solvanta
