#include "board/IngameImageManager.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void IngameImageManager::Bind(Binder& bind) {
    bind.Field("GenericBlock", GenericBlock);
    bind.Field("RocketBlock", RocketBlock);
    bind.Field("TNTBlock", TNTBlock);
    bind.Field("UFOBlock", UFOBlock);
}

SOLVANTA_COMPONENT(IngameImageManager);

}  // namespace solvanta
