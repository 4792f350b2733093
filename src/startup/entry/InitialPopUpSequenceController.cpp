#include "startup/entry/InitialPopUpSequenceController.h"

#include "engine/assets/Binder.h"

namespace solvanta {

SOLVANTA_COMPONENT(InitialPopUpSequenceController);

}  // namespace solvanta
