// The jewels of a cleared level on their way to the pig: they drop in, or bounce off a pig that is full.
#pragma once

#include <vector>

#include "framework/events/EventDispatcher.h"

namespace solvanta {

class IconJumpTween;
class TweenPathControl;

class PiggyBankJewelObtainEffect : public EventDispatcher {
public:
    // Dispatched when the last jewel has landed.
    static constexpr char COLLECTING_COMPLETE[] = "piggy_jewel_collecting_effect_complete";

    void Bind(Binder& bind) override;

    void PlayUnFull();
    void PlayFull();
    // The same for jewels that follow paths.
    void Play(bool useEndPos, bool isFull);

private:
    void OnStepUnFull(Ref<IconJumpTween> icon);
    void OnCompleteUnFull(Ref<IconJumpTween> icon);
    void OnCompleteFull(Ref<IconJumpTween> icon);
    void PlayRejectSound();
    // A skipped effect is hidden, and finishes in silence.
    void PlayWhileShown(std::string_view sound) const;

    std::vector<Ref<IconJumpTween>> Icons;
    std::vector<Ref<TweenPathControl>> fromMovesJewel;
    std::vector<Ref<TweenPathControl>> fromGoalJewel;
    size_t jewelsUnderWay = 0;
};

}  // namespace solvanta
