// Switches scenes, a step a frame, and restarts the game from the login scene.
#pragma once

#include <memory>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "framework/log/TLog.h"
#include "framework/scene/EnumSceneNames.h"

namespace solvanta::TWGFramework {

class SceneController : public Component {
public:
    // Dropped while a switch runs, and when that scene is the current one. onFinish hears the load's
    // progress, in later switches too. Without bSceneActivation the load waits for ActivateScene.
    static void SwitchScene(EnumSceneNames nextSceneName, Action<float> onFinish = {},
                            bool bSceneActivation = true);

    // Loads the current scene afresh, as for another try at a level. Dropped while a switch runs.
    static void ReloadScene();

    // Loads a scene at once, without the steps of a switch. For tools and tests.
    static void JumpToScene(const std::string& name);

    // Forgets the player, the popups and the downloaded episodes. The login scene then loads in any case,
    // after any switch that is running.
    static void ResetAndRestartGame();

    // The scene the game is in, or is loading.
    static EnumSceneNames ThisSceneName();
    static bool IsSwitching();
    static bool IsActivated();
    static void ActivateScene();

protected:
    void OnCreate() override;

private:
    enum class SceneState { Reset, Preload, Load, Unload, Postload, Ready, Run };

    void Update() override;
    SceneState Step();
    void Request(EnumSceneNames scene, bool activation);

    EnumSceneNames currentSceneName = EnumSceneNames::_0_Init;
    EnumSceneNames nextSceneName = EnumSceneNames::_0_Init;
    SceneState sceneState = SceneState::Ready;
    std::shared_ptr<SceneLoad> sceneLoadTask;
    Action<float> onFinishToLoad;
    TLog myLog;
    bool bSceneActivation = true;
    bool isSwitching = false;
    bool isSwitchDue = false;
    bool isRestartDue = false;
};

}  // namespace solvanta::TWGFramework

namespace solvanta {
using TWGFramework::SceneController;
}  // namespace solvanta
