// The part of the level's display that watches the level's model: the top panel and the bottom one.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class UIIngameBottomController;
class UIIngameTopController;

class UIIngameMain : public Component {
public:
    void Bind(Binder& bind) override;

    void LevelStart();
    void LevelFinish();
    void ShowAni();

    UIIngameTopController& Top() const;

protected:
    void Start() override;

private:
    Ref<UIIngameTopController> _uiTopController;
    Ref<UIIngameBottomController> _uiBottomController;
    Ref<Object> _btnCheat;
};

}  // namespace solvanta
