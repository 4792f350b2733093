#include "lobby/mission/STMItemPiece.h"

#include "engine/assets/Binder.h"

namespace solvanta {

SOLVANTA_COMPONENT(STMItemPiece);

}  // namespace solvanta
