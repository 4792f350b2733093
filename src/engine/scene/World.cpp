/*
 * Drives components through start, per-frame hooks and destruction. RunStarts moves queued
 * components into the hook lists that RunHook walks. Destruction has two stages: DestroyNow and
 * RemoveNow run the finishing hooks, empty the handles and move ownership to the dead lists, and
 * FinishFrame later frees the memory. A component that is destroyed inside its own hook therefore
 * stays in memory until FinishFrame.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/RunState.h"
#include "engine/render/Graphic.h"
#include "engine/routine/Scheduler.h"

namespace solvanta {

World::World() {
    root.active = true;
    root.size = ScreenExtent;
}

void World::RunStarts() {
    // The list grows while start hooks create components; those start in this frame too.
    for (size_t index = 0; index < starts.size(); ++index) {
        Component* component = starts[index].Get();
        // The flag is set before Start runs, so a component queued twice starts once. One that is
        // not awake is passed over and leaves the queue with the rest.
        if (!component || !component->awake || std::exchange(component->started, true)) continue;
        for (auto& list : hooked) list.emplace_back(component);
        Guarded([&] { component->Start(); });
    }
    starts.clear();
}

// Calls and compacts in one pass: entries worth keeping move down to the front, and the rest is
// cut off at the end. Only RunStarts appends to these lists, so it must not run from inside a
// hook, where it could invalidate this loop.
void World::RunHook(Hook hook) {
    std::vector<Ref<Component>>& list = hooked[static_cast<size_t>(hook)];
    size_t kept = 0;
    for (const Ref<Component>& entry : list) {
        Component* component = entry.Get();
        if (!component) continue;
        if (component->awake) Guarded([&] { Call(*component, hook); });
        // A call that leaves hookUnused set takes the component off this hook's list for good. The
        // flag is reset here so that it does not count against the next hook. Components that are
        // not awake keep their place.
        if (!std::exchange(component->hookUnused, false)) list[kept++] = entry;
    }
    list.resize(kept);
}

void World::Call(Component& component, Hook hook) {
    switch (hook) {
        case Hook::PhysicsUpdate: return component.PhysicsUpdate();
        case Hook::Update: return component.Update();
        case Hook::Animate: return component.Animate();
        case Hook::LateUpdate: return component.LateUpdate();
        case Hook::Count: return;
    }
}

// Returns handles rather than pointers, so that callers can notice when an earlier hook has
// destroyed a later component.
std::vector<Ref<Component>> World::CreatedComponents() const {
    std::vector<Ref<Component>> created;
    for (Component* component : root.ComponentsBelow(false)) {
        if (component->created) created.emplace_back(component);
    }
    return created;
}

void World::AnnounceFocus(bool focused) {
    for (const Ref<Component>& component : CreatedComponents()) {
        if (component && component->Self().IsActive()) Guarded([&] { component->OnAppFocus(focused); });
    }
}

void World::AnnounceQuit() {
    for (const Ref<Component>& component : CreatedComponents()) {
        if (component) Guarded([&] { component->OnAppQuit(); });
    }
}

// Marks the whole subtree, which lets DestroyNow skip a child that is listed after its parent.
void World::MarkDying(Object& object) {
    object.dying = object.doomed = true;
    object.active = false;
    for (const auto& child : object.children) MarkDying(*child);
}

void World::DestroyNow(const std::vector<Ref<Object>>& objects) {
    std::vector<Ref<Object>> dying;
    for (const Ref<Object>& object : objects) {
        if (!object || object->dying) continue;
        MarkDying(*object);
        dying.push_back(object);
    }
    // The handles are tested again in both loops, because a finishing hook may itself have
    // destroyed one of these objects.
    for (const Ref<Object>& object : dying) {
        if (!object) continue;
        for (Component* component : object->ComponentsBelow(false)) component->Finish();
    }
    for (const Ref<Object>& object : dying) {
        if (!object) continue;
        deadObjects.push_back(object->Detach());
        deadObjects.back()->ExpireTree();
    }
}

void World::DestroyScene() {
    std::vector<Ref<Object>> objects = root.Children();
    // Only direct children of the root are looked at, so the persistent flag of a deeper object
    // does not save it.
    std::erase_if(objects, [](const Ref<Object>& object) { return object->persistent; });
    DestroyNow(objects);
}

void World::DestroyEverything() {
    // Scene objects go first, while the persistent ones that their hooks may use still exist.
    DestroyScene();
    DestroyNow(root.Children());
    // Once more, for the managers that the destroy hooks brought back to life by asking for them.
    DestroyNow(root.Children());
    FinishFrame();
}

void World::RemoveNow(Component& component) {
    component.Finish();
    component.Expire();
    Object& object = component.Self();
    // The graphics list holds plain pointers, so its entry must go before the component changes
    // owner.
    std::erase(object.graphics, &component);
    const auto owner = std::ranges::find(object.components, &component, &std::unique_ptr<Component>::get);
    deadComponents.push_back(std::move(*owner));
    object.components.erase(owner);
}

void World::FinishFrame() {
    // Finishing hooks may doom more, so this repeats until both lists stay empty. Each batch is
    // taken out first, and additions land in a fresh list.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) RemoveNow(*component);
        }
        DestroyNow(std::exchange(doomedObjects, {}));
    }
    RunState<Scheduler>().FreeStopped();
    std::exchange(deadComponents, {});
    std::exchange(deadObjects, {});
}

}  // namespace solvanta
