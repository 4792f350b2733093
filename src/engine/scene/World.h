// Owns the scene tree, calls the components' hooks, and carries out destruction.
#pragma once

#include <array>

#include "engine/scene/Object.h"

namespace solvanta {

class World {
public:
    enum class Hook { PhysicsUpdate, Update, Animate, LateUpdate, Count };

    World();

    Object& Root() { return root; }

    void QueueStart(Component& component) { starts.emplace_back(component); }
    void RunStarts();
    void RunHook(Hook hook);
    void AnnounceFocus(bool focused);
    void AnnounceQuit();

    void DestroyLater(Object& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }

    // All their hooks run before any of their handles empties.
    void DestroyNow(const std::vector<Ref<Object>>& objects);
    void DestroyScene();
    void DestroyEverything();

    // Destroys what is doomed and frees what is dead.
    void FinishFrame();

private:
    static void Call(Component& component, Hook hook);
    static void MarkDying(Object& object);
    void RemoveNow(Component& component);
    std::vector<Ref<Component>> CreatedComponents() const;

    Object root;
    std::vector<Ref<Component>> starts;
    std::array<std::vector<Ref<Component>>, static_cast<size_t>(Hook::Count)> hooked;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

}  // namespace solvanta
