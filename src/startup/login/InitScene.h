// The first scene: starts what has to exist before anything else, then hands over to the login.
#pragma once

#include "engine/scene/Component.h"
#include "framework/log/TLog.h"

namespace solvanta {

class InitScene : public Component {
protected:
    void OnCreate() override;
    void Start() override;

private:
    TLog myLog;
};

}  // namespace solvanta
