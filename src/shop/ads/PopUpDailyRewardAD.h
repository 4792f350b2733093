// The day's three ads and what each pays. A view counts once the server has confirmed it.
#pragma once

#include <vector>

#include "framework/popup/DropInPopup.h"
#include "platform/Clock.h"

namespace solvanta {

class DailyRewardView;
class Text;
struct DailyRewardADContainer;

class PopUpDailyRewardAD : public DropInPopup {
public:
    // Taps that follow one another within this many frames count as one.
    static constexpr int TapBurstFrames = 5;

    void Bind(Binder& bind) override;

private:
    void Start() override;

    void SetRewardData(const DailyRewardADContainer& event);
    void SetWatchState(int watchCount);
    void AddRemainTimer();
    void OnTick();

    void OnTapAD();
    Routine ClickAfterBurst();
    void OnClickAD();
    void ShowAD();
    // A watched ad is paid for even when the popup is gone.
    static void RequestReward(Ref<PopUpDailyRewardAD> popup);
    static void OnResponseReward(Ref<PopUpDailyRewardAD> popup, bool isSuccess);

    Ref<Text> txtRemainTime;
    std::vector<Ref<DailyRewardView>> rewards;
    std::vector<Ref<Object>> iconChecks;
    // The badges that the last reward can wear.
    Ref<Object> iconJewel;
    Ref<Object> iconWild;

    platform::TimePoint expireDate{};
    Tween remainTimer;
    RoutineHandle pendingClick;
    bool IsAdShowing = false;
};

}  // namespace solvanta
