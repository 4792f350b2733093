// The lives on the top bar: their count and the time to the next, or the unlimited time that is left.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class Text;

class UILifeTimer : public Component {
public:
    void Bind(Binder& bind) override;

    // After the login. From then on the widget follows the lives whenever it is shown.
    void InitLifeTimer();
    void OnAddLifeButton();

private:
    void OnEnable() override;
    Routine CoTimer();
    void ShowLives();

    Ref<Text> textLifeCount;
    Ref<Text> textTime;
    Ref<Object> addLifeButtonObject;
    Ref<Object> unlimitedIcon;
    RoutineHandle timer;
    bool isStarted = false;
};

}  // namespace solvanta
