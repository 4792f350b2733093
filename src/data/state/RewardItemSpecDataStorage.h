// The icon of each kind of goods, and whether its amount is a time. A scene holds the table:
//
//     <RewardItemSpecDataStorage icons="6=board/rocket 9=board/rocket" timeBased="9"/>
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "shop/goods/EnumRewardItem.h"

namespace solvanta {

struct RewardItemSpec {
    int iid = 0;
    Sprite iconName;
    bool isTimeBase = false;
};

class RewardItemSpecDataStorage : public Component {
public:
    // The one created last.
    static Ref<RewardItemSpecDataStorage> Instance();

    std::optional<RewardItemSpec> GetSpec(int iid) const;
    std::optional<RewardItemSpec> GetSpec(EnumRewardItem item) const {
        return GetSpec(static_cast<int>(item));
    }

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;

    std::map<int, Sprite> icons;
    std::vector<int> timeBased;
};

}  // namespace solvanta
