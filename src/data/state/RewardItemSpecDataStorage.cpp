/*
 * Looks up the icon and the kind of amount for goods, in a table that Bind fills from the scene.
 * OnCreate puts the component into RunState in place of an earlier one, and Instance reads it from
 * there.
 */
#include "data/state/RewardItemSpecDataStorage.h"

#include <algorithm>

#include "engine/assets/Binder.h"
#include "engine/core/RunState.h"

namespace solvanta {

SOLVANTA_COMPONENT(RewardItemSpecDataStorage);

Ref<RewardItemSpecDataStorage> RewardItemSpecDataStorage::Instance() {
    return RunState<Ref<RewardItemSpecDataStorage>>();
}

void RewardItemSpecDataStorage::Bind(Binder& bind) {
    bind.Field("icons", icons);
    bind.Field("timeBased", timeBased);
}

void RewardItemSpecDataStorage::OnCreate() {
    RunState<Ref<RewardItemSpecDataStorage>>() = this;
}

std::optional<RewardItemSpec> RewardItemSpecDataStorage::GetSpec(int iid) const {
    const auto icon = icons.find(iid);
    // Goods without an icon have no spec, even when timeBased lists them.
    if (icon == icons.end()) return std::nullopt;
    return RewardItemSpec{iid, icon->second, std::ranges::count(timeBased, iid) > 0};
}

}  // namespace solvanta
