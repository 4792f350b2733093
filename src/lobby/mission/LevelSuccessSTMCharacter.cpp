#include "lobby/mission/LevelSuccessSTMCharacter.h"

#include "engine/assets/Binder.h"

namespace solvanta {

SOLVANTA_COMPONENT(LevelSuccessSTMCharacter);

}  // namespace solvanta
