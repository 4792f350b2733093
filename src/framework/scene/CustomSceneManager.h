// Loads scenes by name, past the scene controller, and remembers where the player came from.
#pragma once

#include <string>

namespace solvanta::CustomSceneManager {

// Set for a level that a developer started from the test lobby: losing it counts for nothing.
bool& IS_FROM_TEST_LOBBY();
const std::string& lastSceneName();

void ChangeScene(std::string sceneName);
void ChangeScene(std::string lastScene, std::string sceneName);

}  // namespace solvanta::CustomSceneManager
