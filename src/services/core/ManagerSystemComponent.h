// Hosts managers in a scene: it has the locator make them, and passes the engine's hooks on to them in the
// order of their registration.
#pragma once

#include <list>

#include "engine/scene/Component.h"
#include "services/core/Manager.h"

namespace solvanta::Halvex {

class Manager::ManagerSystemComponent : public Component {
protected:
    void OnCreate() override;
    virtual void DeclareManagers() = 0;

    // For a type that is registered already, the record is one that nothing reads.
    template <class TFrom, class TTo = TFrom, class... Args>
    ManagerCreationInfo& Register(Args... args) {
        return Keep({&typeid(TFrom), &typeid(TTo),
                     [=] { return ManagerInstance::Of<TTo>(std::make_shared<TFrom>(args...)); }});
    }

    template <class T>
    void RegisterInstance(std::shared_ptr<T> instance) {
        if (IsRegistered(typeid(T))) return;
        Keep({.To = &typeid(T)});
        Instance().AddInstance(typeid(T), ManagerInstance::Of<T>(std::move(instance)));
    }

    void Start() override;
    void Update() override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;
    void OnDestroyed() override;

private:
    bool IsRegistered(const std::type_info& type) const;
    ManagerCreationInfo& Keep(ManagerCreationInfo info);

    template <class Interface, class... Args>
    void Tell(void (Interface::*hook)(Args...), Args... args);

    std::list<ManagerCreationInfo> _managerInfoTable;
    ManagerCreationInfo unstored;
};

}  // namespace solvanta::Halvex
