#include "level/tutorial/IngameTutorialManager.h"

#include "engine/assets/Binder.h"

namespace solvanta {

SOLVANTA_COMPONENT(IngameTutorialManager);

}  // namespace solvanta
