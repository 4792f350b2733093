// Spawns and despawns objects by template name. Every spawn is a fresh copy, so nothing of an earlier life
// can show, and a despawned object's handles, tweens and routines end with the frame.
#pragma once

#include <string>
#include <unordered_set>

#include "engine/scene/Object.h"

namespace solvanta {

class Spawner : public Component {
public:
    // The active spawner with that pool name, if any.
    static Ref<Spawner> Named(std::string_view poolName);

    void Bind(Binder& bind) override;

    // A copy of the template of that name in this spawner's folder, below the spawner when no parent is
    // given.
    Ref<Object> Spawn(std::string_view templateName, Vec2 position = {}, Ref<Object> parent = {});
    bool IsSpawned(Ref<Object> instance) const;

    // Hides the object at once and destroys it at the frame's end. Does nothing unless it is spawned.
    void Despawn(Ref<Object> instance);
    void DespawnAfter(Ref<Object> instance, float seconds);

private:
    std::string poolName;
    std::string folder;
    std::unordered_set<uint64_t> spawned;
};

}  // namespace solvanta
