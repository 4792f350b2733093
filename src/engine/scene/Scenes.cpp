/*
 * Switches scenes, either at once through Load or by a pending load that ContinueLoading turns
 * into a call of Load. The run's SceneState holds the active name and the one load that may wait.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Blueprint.h"
#include "engine/core/Guarded.h"
#include "engine/core/RunState.h"
#include "engine/scene/World.h"

namespace solvanta {
namespace {

// What a load that only waits for permission reports.
constexpr float ReadyToActivate = 0.9f;

struct SceneState {
    std::string activeName;
    std::shared_ptr<SceneLoad> pending;
};

}  // namespace

void Scenes::Load(const std::string& name) {
    // The blueprint is fetched before anything is destroyed, so a throw here leaves the old scene
    // and its name as they were.
    const Blueprint& scene = Blueprint::Shipped("scenes/" + name);
    RunState<World>().DestroyScene();
    RunState<SceneState>().activeName = name;
    scene.BuildScene();
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, bool allowActivation) {
    return RunState<SceneState>().pending =
               std::make_shared<SceneLoad>(SceneLoad{std::move(name), allowActivation});
}

const std::string& Scenes::ActiveName() {
    return RunState<SceneState>().activeName;
}

void Scenes::ContinueLoading() {
    std::shared_ptr<SceneLoad>& pending = RunState<SceneState>().pending;
    if (!pending) return;
    pending->progress = ReadyToActivate;
    if (!pending->allowActivation) return;

    // Emptied before Load runs, so that a LoadAsync made during the load stays queued instead of
    // being wiped afterwards.
    const std::shared_ptr<SceneLoad> load = std::exchange(pending, nullptr);
    Guarded([&] { Load(load->name); });
    load->progress = 1;
    load->isDone = true;
}

}  // namespace solvanta
