// The base of popups and windows: something that the back key can close.
#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Object.h"

namespace solvanta {

class UIObject : public Component {
public:
    void RegisterCloseButtonEvent(Action<> closeEvent);
    virtual void RemoveCloseButtonEvent();

private:
    Action<> onCloseEvent;
};

}  // namespace solvanta
