/*
 * Runs scene changes as a state machine that Update moves one step a frame. The static methods
 * work on the one registered controller and only file a request; Step picks it up in Run, loads
 * the scene, reports progress and ends the switch in Ready. isSwitching turns further requests
 * away, isSwitchDue starts the machine once, and isRestartDue holds a restart until the running
 * switch is over.
 */
#include "framework/scene/SceneController.h"

#include "data/DataManager.h"
#include "data/content/AssetBundleDataManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Binder.h"
#include "framework/core/DoNotDestroyObjects.h"
#include "framework/popup/PopupManager.h"
#include "framework/ui/BackButtonHandler.h"

namespace solvanta::TWGFramework {

namespace {

// Empty until a controller's OnCreate fills it, so callers check IsActivated before they use it.
Ref<SceneController>& MainController() {
    return RunState<Ref<SceneController>>();
}

void ClearScreen() {
    PopupManager::ClearAll();
    BackButtonHandler::Instance()->RemoveAllEvents();
}

}  // namespace

void SceneController::SwitchScene(EnumSceneNames nextSceneName, Action<float> onFinish,
                                  bool bSceneActivation) {
    if (!IsActivated() || IsSwitching() || nextSceneName == ThisSceneName()) return;
    // A call without onFinish keeps the listener of an earlier switch.
    if (onFinish) MainController()->onFinishToLoad = std::move(onFinish);
    MainController()->Request(nextSceneName, bSceneActivation);
}

void SceneController::ReloadScene() {
    if (IsActivated() && !IsSwitching()) MainController()->Request(ThisSceneName(), true);
}

void SceneController::JumpToScene(const std::string& name) {
    if (const auto scene = ParseSceneName(name); scene && IsActivated())
        MainController()->currentSceneName = *scene;
    Scenes::Load(name);
}

void SceneController::ResetAndRestartGame() {
    AssetBundleDataManager::Instance()->ClearAll();
    ClearScreen();
    DataManager::ResetUserInfo();
    DataManager::CurrentEnteredEpisodeType() = EPISODE_TYPE::CAREER;
    DoNotDestroyObjects::DestroyForRestart();

    // A running switch has to finish first. Its load may be waiting for activation, and would then
    // never reach Ready, where the restart is taken up, so it is released here.
    if (IsSwitching()) {
        MainController()->isRestartDue = true;
        ActivateScene();
    } else if (IsActivated()) {
        // Request rather than SwitchScene, which would drop the call if the login scene were
        // already the current one.
        MainController()->Request(EnumSceneNames::_1_Login, true);
    }
}

EnumSceneNames SceneController::ThisSceneName() {
    return IsActivated() ? MainController()->currentSceneName : EnumSceneNames::_0_Init;
}

bool SceneController::IsSwitching() {
    return IsActivated() && MainController()->isSwitching;
}

bool SceneController::IsActivated() {
    return static_cast<bool>(MainController());
}

void SceneController::ActivateScene() {
    if (!IsActivated()) return;
    // Set as well as the task's own flag, because the load may not have started yet; Preload then
    // passes this value on.
    MainController()->bSceneActivation = true;
    if (const auto& load = MainController()->sceneLoadTask) load->allowActivation = true;
}

void SceneController::OnCreate() {
    MainController() = this;
    myLog = TLog("SceneController", false);
}

void SceneController::Update() {
    sceneState = Step();
}

// Returns the state for the next frame. A switch whose load is done at the first look takes seven
// updates: Run, Reset, Preload, Load, Unload, Postload and Ready.
SceneController::SceneState SceneController::Step() {
    switch (sceneState) {
        case SceneState::Reset: currentSceneName = nextSceneName; return SceneState::Preload;

        case SceneState::Preload:
            sceneLoadTask = Scenes::LoadAsync(std::string(ToString(nextSceneName)), bSceneActivation);
            return SceneState::Load;

        case SceneState::Load:
            onFinishToLoad(sceneLoadTask->progress);
            return sceneLoadTask->isDone ? SceneState::Unload : SceneState::Load;

        case SceneState::Unload: Assets::UnloadUnused(); return SceneState::Postload;

        case SceneState::Postload: return SceneState::Ready;

        case SceneState::Ready:
            if (std::exchange(isRestartDue, false)) {
                // The scene that just loaded may have brought new popups and roots.
                ClearScreen();
                DoNotDestroyObjects::DestroyForRestart();
                Request(EnumSceneNames::_1_Login, true);
            }
            // Not simply false: the restart above, or a request made before the first update, is
            // still due and must keep counting as a switch.
            isSwitching = isSwitchDue;
            return SceneState::Run;

        case SceneState::Run: break;
    }
    return std::exchange(isSwitchDue, false) ? SceneState::Reset : SceneState::Run;
}

void SceneController::Request(EnumSceneNames scene, bool activation) {
    nextSceneName = scene;
    bSceneActivation = activation;
    isSwitching = isSwitchDue = true;
}

SOLVANTA_COMPONENT(SceneController);

}  // namespace solvanta::TWGFramework
