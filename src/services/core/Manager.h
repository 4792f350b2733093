// The service locator of the maker's SDKs: it makes managers, at once or on first use, and finds them by
// type.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "services/core/Lifecycle.h"

namespace solvanta::Halvex {

// A manager as the type it is found under, and the same object as its host sees it.
struct ManagerInstance {
    std::shared_ptr<void> object;
    ILifecycle* lifecycle = nullptr;

    template <class To, class From>
    static ManagerInstance Of(std::shared_ptr<From> manager) {
        ManagerInstance instance{std::shared_ptr<To>(manager)};
        if constexpr (std::is_polymorphic_v<From>)
            instance.lifecycle = dynamic_cast<ILifecycle*>(manager.get());
        return instance;
    }
};

struct ManagerCreationInfo {
    const std::type_info* From = nullptr;
    const std::type_info* To = nullptr;
    std::function<ManagerInstance()> construct;
    bool Lazy = false;

    void SetLazy(bool lazy) { Lazy = lazy; }
};

class Manager {
public:
    class ManagerSystemComponent;

    static Manager& Instance();

    // Starts again with no managers.
    static void CreateInstance() { Instance() = {}; }

    // Null when nothing is stored under T.
    template <class T>
    std::shared_ptr<T> Get() {
        return std::static_pointer_cast<T>(Resolve(typeid(T)));
    }

    // False for a lazy manager that nobody has asked for yet.
    template <class T>
    bool Has() const {
        return _managerTable.contains(typeid(T));
    }

    // Both leave a type that is taken alone.
    void AddInstance(const std::type_info& type, ManagerInstance instance);
    void CreateInstance(const ManagerCreationInfo& creationInfo);
    void RemoveInstance(const std::type_info& type);

private:
    std::shared_ptr<void> Resolve(const std::type_info& type);
    void Construct(const ManagerCreationInfo& creationInfo);

    std::map<std::type_index, ManagerInstance> _managerTable;
    std::map<std::type_index, ManagerCreationInfo> _lazyManagerTable;
};

}  // namespace solvanta::Halvex
