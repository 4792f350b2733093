/*
 * Turns the engine's hooks into calls on the managers that this host declares. OnCreate collects
 * the records first, then has the locator build the managers, and only then sends PreInitialize,
 * so that hook runs after the whole list has been gone through. A lazy manager hears just the
 * hooks that come after its first use.
 */
#include "services/core/ManagerSystemComponent.h"

#include <algorithm>

namespace solvanta::Halvex {

using Host = Manager::ManagerSystemComponent;

template <class Interface, class... Args>
void Host::Tell(void (Interface::*hook)(Args...), Args... args) {
    for (const ManagerCreationInfo& info : _managerInfoTable) {
        const auto found = Instance()._managerTable.find(*info.To);
        if (found == Instance()._managerTable.end()) continue;
        const ManagerInstance manager = found->second;  // A copy, so that it may remove itself.
        if (auto* listener = dynamic_cast<Interface*>(manager.lifecycle)) (listener->*hook)(args...);
    }
}

void Host::OnCreate() {
    DeclareManagers();
    for (const ManagerCreationInfo& info : _managerInfoTable) Instance().CreateInstance(info);
    Tell(&IPreInitializable::PreInitialize);
}

void Host::Start() {
    Tell(&IInitializable::Initialize);
}

void Host::Update() {
    Tell(&ITick::Tick);
}

// A window without focus is the nearest that a desktop has to a paused app.
void Host::OnAppFocus(bool focused) {
    Tell(&IApplicationFocus::OnFocusChanged, focused);
    Tell(&IApplicationPause::OnPauseChanged, !focused);
}

void Host::OnAppQuit() {
    Tell(&IApplicationQuit::OnQuit);
}

void Host::OnDestroyed() {
    // Dispose goes first, because Tell finds its listeners through the table that the next line
    // empties.
    Tell(&IDisposable::Dispose);
    for (const ManagerCreationInfo& info : _managerInfoTable) Instance().RemoveInstance(*info.To);
}

bool Host::IsRegistered(const std::type_info& type) const {
    return std::ranges::any_of(_managerInfoTable,
                               [&](const ManagerCreationInfo& info) { return *info.To == type; });
}

ManagerCreationInfo& Host::Keep(ManagerCreationInfo info) {
    // The caller may still call SetLazy on what it gets, so a duplicate lands in a scratch record
    // and the first registration stays as it was.
    if (IsRegistered(*info.To)) return unstored = std::move(info);
    return _managerInfoTable.emplace_back(std::move(info));
}

}  // namespace solvanta::Halvex
