// Short names for the managers of the level scene, which call each other all the time.
#pragma once

namespace solvanta {

class IngameDataStorage;
class IngameImageManager;
class IngameMapManager;
class IngameMatchManager;
class IngameStateManager;
class IngameTouchManager;
class IngameTutorialManager;
class IngameUIManager;

namespace ingame {

IngameMapManager& Board();
IngameImageManager& Images();
IngameMatchManager& Match();
IngameStateManager& State();
IngameDataStorage& Storage();
IngameTouchManager& Touch();
IngameTutorialManager& Tutorial();
IngameUIManager& Hud();

}  // namespace ingame

using namespace ingame;

}  // namespace solvanta
