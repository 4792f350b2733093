// What the lobby's play button wears: a guide arrow for beginners, the box mission's icon and a hard level's
// frame.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class UILobbyStartButton : public Component {
public:
    void Bind(Binder& bind) override;

    void ShowStartButtonArrow();
    void HideStartButtonArrow();
    void SetSTMIcon();
    void CheckHardLevel();

protected:
    void Start() override;
    void OnDisable() override { RemoveSTMTimer(); }

private:
    void Tick(float time);
    void RemoveSTMTimer();
    void AddLevelDataFromServerObserver();

    Ref<Object> fxArrow;
    Ref<Object> hardLevelFrame;
    Ref<Object> STMIcon;
};

}  // namespace solvanta
