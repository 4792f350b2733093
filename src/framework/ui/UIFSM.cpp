/*
 * Finds states by id and runs the exit and enter calls between them. ownedStates keeps each state
 * alive, while dicStates and currentState only point to them.
 */
#include "framework/ui/UIFSM.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace solvanta::StateMachine {

void UIFSM::AddState(std::unique_ptr<UIState> newState) {
    dicStates[newState->StateID()] = newState.get();
    ownedStates.push_back(std::move(newState));
}

void UIFSM::ChangeState(int stateID) {
    UIState* next = FindState(stateID);
    // An unknown id leaves the current state in place, without a call to its OnExit.
    if (!next) return Log::Error(fmt::format("[FSM] : 상태 [ID:{0}]이 존재 하지 않습니다. ", stateID));

    if (currentState) currentState->OnExit(Enum_TransitionState::Exit);
    next->prevState = currentState;
    // Set before OnEnter, which may change state again: if B's OnEnter asks for C, B is exited and
    // becomes C's prevState.
    currentState = next;
    next->OnEnter();
}

void UIFSM::OnClickCurrentState() {
    if (currentState) currentState->OnAction();
}

UIState* UIFSM::FindState(int stateID) const {
    const auto found = dicStates.find(stateID);
    return found == dicStates.end() ? nullptr : found->second;
}

}  // namespace solvanta::StateMachine
