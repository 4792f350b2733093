// Markers that decide how long their object lives.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

// Outlives scene switches, but not a game restart, unless its name begins with "DoNotDestroyObjects_Init".
class DoNotDestroyObjects : public Component {
public:
    static void DestroyForRestart();

protected:
    void OnCreate() override;
};

// Outlives scene switches and restarts.
class DontDestroy : public Component {
protected:
    void Start() override;
};

// Development aids, which never live in the game.
class OnlyWorksOnDevCondition : public Component {
protected:
    void OnCreate() override;
};

class TestMain : public OnlyWorksOnDevCondition {};

}  // namespace solvanta
