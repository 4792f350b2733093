/*
 * Start goes by the recorded last scene: coming from "Lobby" it calls Load, and otherwise it
 * returns to the lobby after a second. Offline, Load goes straight on to the level.
 */
#include "framework/scene/LoadingSceneManager.h"

#include "engine/assets/Binder.h"
#include "engine/tween/Tween.h"
#include "framework/scene/CustomSceneManager.h"
#include "framework/util/GlobalFunctions.h"

namespace solvanta {

namespace {

constexpr char LobbyScene[] = "Lobby";
constexpr char LevelScene[] = "Ingame";
constexpr float LobbyDelay = 1;

}  // namespace

void LoadingSceneManager::Start() {
    if (CustomSceneManager::lastSceneName() == LobbyScene) return Load();
    tween::After(LobbyDelay, {this, [] { CustomSceneManager::ChangeScene(LobbyScene); }});
}

void LoadingSceneManager::Load() {
    if (GlobalFunctions::IsOffline()) CustomSceneManager::ChangeScene(LevelScene);
}

void LoadingSceneManager::OnComplete(int) {
    CustomSceneManager::ChangeScene(LevelScene);
}

// A failure leads to the level just as success does, so it does not hold the player here.
void LoadingSceneManager::OnFail() {
    CustomSceneManager::ChangeScene(LevelScene);
}

SOLVANTA_COMPONENT(LoadingSceneManager);

}  // namespace solvanta
