// The bundles of extra moves. Each purchase in a level leads to a dearer and richer one.
#pragma once

#include <map>

#include "data/player/BOOSTER_IID.h"
#include "engine/scene/Object.h"

namespace solvanta {

struct MovePhaseRewardListData {
    int price = 0;
    int moveAmount = 0;
    std::vector<BOOSTER_IID> boosterIds;
};

// One bundle, on the object that shows its contents.
class MovePhaseRewardItem : public Component {
public:
    MovePhaseRewardListData bundle;

    void Bind(Binder& bind) override;
};

class MovePhaseRewards : public Component {
public:
    void Bind(Binder& bind) override;

    int Phase() const { return phase; }
    const MovePhaseRewardListData& GetCurrendRewards() const { return dicGoRewards.at(phase)->bundle; }

private:
    void OnCreate() override;

    std::map<int, Ref<MovePhaseRewardItem>> dicGoRewards;
    int phase = 1;
};

}  // namespace solvanta
