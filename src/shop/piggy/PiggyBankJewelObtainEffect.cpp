#include "shop/piggy/PiggyBankJewelObtainEffect.h"

#include "engine/assets/Binder.h"

namespace solvanta {

SOLVANTA_COMPONENT(PiggyBankJewelObtainEffect);

}  // namespace solvanta
