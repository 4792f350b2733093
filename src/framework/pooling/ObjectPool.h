// Keeps inactive copies of templates for reuse. A pool belongs to its scene and dies with it.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Action.h"
#include "engine/scene/Object.h"

namespace solvanta::TWGFramework::Pooling {

class ObjectPool : public Component {
public:
    using Instances = std::vector<Ref<Object>>;
    enum class StartupPoolMode { OnCreate, OnStart, CallManually };

    // The scene's pool, made when it has none.
    static Ref<ObjectPool> Instance();

    void Bind(Binder& bind) override;

    // Does nothing for a template that has a pool already.
    static void CreatePool(const Template& source, int initialPoolSize = 0);
    static void CreateStartupPools();

    // The copy that has waited longest, or a new one. Copies of a template without a pool are not kept track
    // of.
    static Ref<Object> Spawn(const Template& source, Vec2 position = {}, Ref<Object> parent = {},
                             float rotation = 0);

    template <class T>
    static Ref<T> Spawn(const Template& source, Vec2 position = {}, Ref<Object> parent = {},
                        float rotation = 0) {
        return Spawn(source, position, parent, rotation)->Get<T>();
    }

    // Destroys an object that did not come from a pool.
    static void Recycle(Ref<Object> instance);
    static void RecycleAll(const Template& source);
    static void RecycleAll();

    static bool IsSpawned(Ref<Object> instance);
    static int CountPooled(const Template& source) { return static_cast<int>(GetPooled(source).size()); }
    static int CountSpawned(const Template& source) { return static_cast<int>(GetSpawned(source).size()); }
    static int CountAllPooled();

    // These fill the list that they are given, emptied first unless appendList is set.
    static Instances GetPooled(const Template& source, Instances list = {}, bool appendList = false);
    static Instances GetSpawned(const Template& source, Instances list = {}, bool appendList = false);

    static void DestroyPooled(const Template& source);
    static void DestroyAll(const Template& source);

protected:
    void OnCreate() override;
    void Start() override;

private:
    struct Loan {
        Ref<Object> instance;
        Template source;
    };

    Ref<Object> TakePooled(const Template& source);

    std::map<Template, std::deque<Ref<Object>>> pooledObjects;
    std::vector<Loan> spawnedObjects;
    std::map<Template, int> StartupPools;
    StartupPoolMode TheStartupPoolMode = StartupPoolMode::OnCreate;
    bool startupPoolsCreated = false;
};

// The pool's operations, and a few conveniences on top of them.
class ObjectPoolExtensions : public ObjectPool {
public:
    ObjectPoolExtensions() = delete;

    static void DoActionInPool(const Template& source, const Action<Ref<Object>>& action);
    static void DestroyAllPooled(const Template& source) { DestroyAll(source); }

    // Logs a failure rather than passing it on.
    static void RecycleAll(const Template& source);
};

}  // namespace solvanta::TWGFramework::Pooling

namespace solvanta {
using TWGFramework::Pooling::ObjectPool;
using TWGFramework::Pooling::ObjectPoolExtensions;
}  // namespace solvanta
