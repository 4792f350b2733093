// Weak handles. Parents own their children; everything else holds a Ref, which reads empty once its target
// is destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace solvanta {

struct EmptyRefError : std::logic_error {
    using std::logic_error::logic_error;
};

namespace detail {
// The id that lives in each slot now. Slot 0 is never given out.
extern uint64_t* liveIds;
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);
}  // namespace detail

// Names one life of one tracked thing. Ids are never reused.
struct Handle {
    uint64_t id = 0;
    uint32_t slot = 0;

    bool IsSet() const { return id != 0; }
    bool IsAlive() const { return id != 0 && detail::liveIds[slot] == id; }
    bool operator==(const Handle&) const = default;
};

// The base of whatever a Ref points at or an Action belongs to: objects, components, and any plain class.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }

    Handle GetHandle() const { return handle; }
    uint64_t Id() const { return handle.id; }

protected:
    ~Tracked() { Expire(); }

    // Empties every handle now, before the memory goes.
    void Expire();

private:
    Handle handle;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), handle(target ? target->GetHandle() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
        Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return handle.IsAlive(); }

    // Both throw EmptyRefError when the target is gone.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!handle.IsAlive()) detail::ThrowEmptyRef(typeid(T*));
        return *target;
    }

    // Empty unless the target is a Derived.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    // All empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Handle handle;
};

}  // namespace solvanta
