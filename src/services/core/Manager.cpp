/*
 * Keeps finished managers in one table by type, and recipes for lazy ones in another. Resolve
 * moves a type from the second to the first when it is first asked for, while the others are built
 * as soon as they are declared.
 */
#include "services/core/Manager.h"

#include "engine/core/RunState.h"
#include "engine/core/TypeName.h"
#include "services/core/Log.h"

namespace solvanta::Halvex {

Manager& Manager::Instance() {
    return RunState<Manager>();
}

void Manager::AddInstance(const std::type_info& type, ManagerInstance instance) {
    if (_managerTable.contains(type)) return;
    if (!instance.object) return Util::Log::Error("{0} instance is null", TypeName(type));
    _managerTable.emplace(type, std::move(instance));
}

void Manager::CreateInstance(const ManagerCreationInfo& creationInfo) {
    // Records kept by RegisterInstance carry no From, as there is nothing to build.
    if (!creationInfo.From || !creationInfo.To) return;
    if (_managerTable.contains(*creationInfo.To) || _lazyManagerTable.contains(*creationInfo.To)) return;
    if (creationInfo.Lazy) {
        _lazyManagerTable.emplace(*creationInfo.To, creationInfo);
    } else {
        Construct(creationInfo);
    }
}

void Manager::RemoveInstance(const std::type_info& type) {
    _managerTable.erase(type);
    _lazyManagerTable.erase(type);
}

std::shared_ptr<void> Manager::Resolve(const std::type_info& type) {
    // The recipe leaves its table before it runs, so a constructor that asks for its own type gets
    // null instead of recursing, and a recipe that failed is not tried again.
    if (const auto lazy = _lazyManagerTable.extract(type)) Construct(lazy.mapped());
    const auto found = _managerTable.find(type);
    return found == _managerTable.end() ? nullptr : found->second.object;
}

void Manager::Construct(const ManagerCreationInfo& creationInfo) {
    try {
        AddInstance(*creationInfo.To, creationInfo.construct());
    } catch (const std::exception&) {
        Util::Log::Error("Failed to create a {0} instance.", TypeName(*creationInfo.From));
    }
}

}  // namespace solvanta::Halvex
