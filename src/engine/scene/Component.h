// The base of all behaviour. A component lives on one object, and the engine calls its hooks.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace solvanta {

class Binder;
class Object;

class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The object this component is on. Not yet known in the constructor.
    Object& Self() const { return *object; }

    // A disabled component gets no frame hooks, but its routines go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsActiveAndEnabled() const { return awake; }

    // Runs the routine to its first wait. It stops when the object is deactivated or destroyed, and does not
    // start at all on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Takes this component off its object at the frame's end. To destroy the object, ask Self().
    void RemoveComponent();

    // Names the fields and handlers that templates may use. It is called more than once, so it does nothing
    // else.
    virtual void Bind(Binder&) {}

protected:
    // Once, inside instantiation or the first activation, after the template's fields are set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    // Once, before the first frame hook and after the create hooks of the whole scene.
    virtual void Start() {}
    virtual void OnDisable() {}

    // Only for a component that was created. Handles still work in it.
    virtual void OnDestroyed() {}
    virtual void OnAppFocus(bool /*focused*/) {}

    // On every component before any is destroyed.
    virtual void OnAppQuit() {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    // The frame hooks. Override them freely; the defaults are private because they take the component off
    // that hook's list, so that idle components cost nothing.
    virtual void PhysicsUpdate() { hookUnused = true; }
    virtual void Update() { hookUnused = true; }
    virtual void Animate() { hookUnused = true; }
    virtual void LateUpdate() { hookUnused = true; }

    // Brings the hooks in line with the object's and the component's own state.
    void Refresh();
    void Finish();

    Object* object = nullptr;
    unsigned routineEpoch = 0;
    bool enabled = true;
    bool created = false;
    bool awake = false;
    bool started = false;
    bool finished = false;
    bool hookUnused = false;
};

}  // namespace solvanta
