// A callback that knows its owner, and does nothing once the owner is gone.
//
//     Action<> close{this, &Popup::Close};              // Equal to any other with this owner and member.
//     Action<bool> done{this, [this](bool ok) { ... }};
//     Action<bool> credit = Always([coins](bool ok) { ... });  // No owner: runs whatever has happened.
#pragma once

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace solvanta {

template <class Function>
struct Ownerless {
    Function function;
};

// Marks a capturing lambda as safe to run at any later time.
template <class Function>
Ownerless<Function> Always(Function function) {
    return {std::move(function)};
}

template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class Owner, class Function>
    Action(Owner* owner, Function function) : owner(owner->GetHandle()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function == sizeof member);
            std::memcpy(static_cast<void*>(&member), &function, sizeof member);
            Store([owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); });
        } else {
            Store(std::move(function));
            member.code = reinterpret_cast<uintptr_t>(invoke);
        }
    }

    template <class Owner, class Function>
    Action(const Ref<Owner>& owner, Function function) : Action(&*owner, std::move(function)) {}

    template <class Function>
    Action(Ownerless<Function> ownerless) {
        Store(std::move(ownerless.function));
        member.code = reinterpret_cast<uintptr_t>(state.get());
    }

    // A plain function, or a lambda that captures nothing and so cannot dangle.
    template <class Function>
    requires(std::is_invocable_v<Function&, Args...> &&
             (std::is_empty_v<Function> || std::is_pointer_v<Function>)) Action(Function function) {
        Store(function);
        if constexpr (std::is_pointer_v<Function>) {
            member.code = reinterpret_cast<uintptr_t>(function);
        } else {
            member.code = reinterpret_cast<uintptr_t>(invoke);
        }
    }

    // An empty action may be called, and an action may overwrite itself while it runs.
    void operator()(Args... args) const {
        if (!*this) return;
        const std::shared_ptr<void> running = state;
        invoke(running.get(), std::forward<Args>(args)...);
    }

    // True when calling it would do something.
    explicit operator bool() const { return state && (!owner.IsSet() || owner.IsAlive()); }

    Handle Owner() const { return owner; }
    bool operator==(const Action& other) const { return owner == other.owner && member == other.member; }

private:
    struct Identity {
        uintptr_t code = 0;
        uintptr_t adjustment = 0;
        bool operator==(const Identity&) const = default;
    };

    template <class Function>
    void Store(Function function) {
        void (*destroy)(void*) = [](void* stored) { delete static_cast<Function*>(stored); };
        state = std::shared_ptr<void>(static_cast<void*>(new Function(std::move(function))), destroy);
        invoke = [](void* stored, Args... args) {
            (*static_cast<Function*>(stored))(std::forward<Args>(args)...);
        };
    }

    std::shared_ptr<void> state;
    void (*invoke)(void*, Args...) = nullptr;
    Handle owner;
    Identity member;
};

}  // namespace solvanta
