// One state of a widget that behaves differently from state to state, such as a decoration slot.
#pragma once

#include "engine/core/Action.h"

namespace solvanta::StateMachine {

enum class Enum_TransitionState { MoveToPrev = -1, Exit = 0 };

class UIState {
public:
    explicit UIState(int stateID) : id(stateID) {}
    virtual ~UIState() = default;

    int StateID() const { return id; }

    virtual void OnEnter() = 0;
    virtual void OnExit(Enum_TransitionState) {}
    virtual void OnAction() {}

    // The state that was current when this one was entered. The machine owns both.
    UIState* prevState = nullptr;
    Action<> onCloseByButton;

private:
    int id;
};

}  // namespace solvanta::StateMachine
