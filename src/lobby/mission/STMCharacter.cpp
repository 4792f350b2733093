#include "lobby/mission/STMCharacter.h"

#include "engine/assets/Binder.h"

namespace solvanta {

SOLVANTA_COMPONENT(STMCharacter);

}  // namespace solvanta
