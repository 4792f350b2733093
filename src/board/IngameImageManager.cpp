/*
 * Hands each picture list to the Binder under a string equal to the member's name; the string is
 * separate from the member, so renaming one does not rename the other.
 */
#include "board/IngameImageManager.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void IngameImageManager::Bind(Binder& bind) {
    bind.Field("GenericBlock", GenericBlock);
    bind.Field("RocketBlock", RocketBlock);
    bind.Field("TNTBlock", TNTBlock);
    bind.Field("UFOBlock", UFOBlock);
    bind.Field("ChocolateBlock", ChocolateBlock);
    bind.Field("PopcornBlock", PopcornBlock);
    bind.Field("SaltJamBlock", SaltJamBlock);
    bind.Field("DomePlateBlock", DomePlateBlock);
    bind.Field("Pumpkin2x2Block", Pumpkin2x2Block);
}

SOLVANTA_COMPONENT(IngameImageManager);

}  // namespace solvanta
