/*
 * Each function looks its manager up through Instance() on every call and keeps no copy. It
 * dereferences what it gets, so call it only once that manager exists, and not from code that may
 * run before the level scene is set up.
 */
#include "board/Managers.h"

#include "board/IngameImageManager.h"
#include "board/IngameMapManager.h"
#include "level/IngameDataStorage.h"
#include "level/IngameStateManager.h"
#include "level/IngameTouchManager.h"
#include "level/hud/IngameUIManager.h"
#include "level/match/IngameMatchManager.h"
#include "level/tutorial/IngameTutorialManager.h"

namespace solvanta::ingame {

IngameMapManager& Board() {
    return *IngameMapManager::Instance();
}
IngameImageManager& Images() {
    return *IngameImageManager::Instance();
}
IngameMatchManager& Match() {
    return *IngameMatchManager::Instance();
}
IngameStateManager& State() {
    return *IngameStateManager::Instance();
}
IngameDataStorage& Storage() {
    return *IngameDataStorage::Instance();
}
IngameTouchManager& Touch() {
    return *IngameTouchManager::Instance();
}
IngameTutorialManager& Tutorial() {
    return *IngameTutorialManager::Instance();
}
IngameUIManager& Hud() {
    return *IngameUIManager::Instance();
}

}  // namespace solvanta::ingame
