#include "levelflow/result/LevelResultChecker.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void LevelResultChecker::Bind(Binder& bind) {
    bind.Field("finaleController", finaleController);
}

SOLVANTA_COMPONENT(LevelResultChecker);

}  // namespace solvanta
