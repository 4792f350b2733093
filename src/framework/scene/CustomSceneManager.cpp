/*
 * Keeps the last scene's name and the test lobby mark together in RunState. Only the two-argument
 * ChangeScene records a name; the other leaves the earlier one in place.
 */
#include "framework/scene/CustomSceneManager.h"

#include "engine/core/RunState.h"
#include "engine/scene/Scenes.h"

namespace solvanta::CustomSceneManager {

namespace {

struct Origin {
    std::string sceneName;
    bool isTestLobby = false;
};

}  // namespace

bool& IS_FROM_TEST_LOBBY() {
    return RunState<Origin>().isTestLobby;
}

const std::string& lastSceneName() {
    return RunState<Origin>().sceneName;
}

void ChangeScene(std::string sceneName) {
    Scenes::LoadAsync(std::move(sceneName));
}

// The name is stored before the load is requested.
void ChangeScene(std::string lastScene, std::string sceneName) {
    RunState<Origin>().sceneName = std::move(lastScene);
    ChangeScene(std::move(sceneName));
}

}  // namespace solvanta::CustomSceneManager
