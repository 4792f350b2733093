// Holds a widget's states and moves between them. A state may ask for the next change from inside OnEnter.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/ui/UIState.h"

namespace solvanta::StateMachine {

class UIFSM {
public:
    // Takes the place of an earlier state with the same id.
    void AddState(std::unique_ptr<UIState> newState);

    // Changing to the current state leaves it and enters it again.
    void ChangeState(int stateID);
    void Transition(int nextStateID) { ChangeState(nextStateID); }

    void OnClickCurrentState();
    UIState* CurrentState() const { return currentState; }

    // Null for an id that was never added.
    UIState* FindState(int stateID) const;

private:
    // A replaced state may still be current or some state's previous one, so it stays alive.
    std::vector<std::unique_ptr<UIState>> ownedStates;
    std::map<int, UIState*> dicStates;
    UIState* currentState = nullptr;
};

}  // namespace solvanta::StateMachine
