// What the ad facade needs of a mediation back end.
#pragma once

#include <string>

#include "engine/core/Action.h"

namespace solvanta::com::operation::mediation {

class AbstractAdsMediation {
public:
    virtual ~AbstractAdsMediation() = default;

    virtual void InitAD() {}
    virtual void RemoveRVOnLoadCallback(const Action<>& /*onAdLoadedCallback*/) {}
    virtual bool IsReadyRewardAD(Action<> /*onAdLoadedCallback*/) { return true; }
    virtual void RewardADRequest(const std::string& /*adType*/, Action<bool> /*resutlCallback*/,
                                 Action<> /*rvLoadedCallback*/) {}
    virtual void ShowInterstitial(Action<> /*onComplete*/) {}
};

}  // namespace solvanta::com::operation::mediation
