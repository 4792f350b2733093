// Shows one reward of the daily ads: its icon, and a count or, with a badge, a number of minutes.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class Image;
class Text;
struct DailyRewardItemInfo;

class DailyRewardView : public Component {
public:
    void Bind(Binder& bind) override;

    void Show(const DailyRewardItemInfo& reward);

private:
    Ref<Image> iconReward;
    Ref<Text> txtAmount;
    Ref<Object> iconUnlimited;
};

}  // namespace solvanta
