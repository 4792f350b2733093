// Takes over when a level is decided.
#pragma once

#include "level/FinaleController.h"

namespace solvanta {

class LevelResultChecker : public Component {
public:
    void Bind(Binder& bind) override;

    void DoFinale() { finaleController->StartFinale(); }  // WAITING: the success path.
    void DoFail() {}                                      // WAITING
    void ForceGameOverOnCantShuffle() {}                  // WAITING

private:
    Ref<FinaleController> finaleController;
};

}  // namespace solvanta
