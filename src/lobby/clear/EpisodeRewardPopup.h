// The prize for a finished episode. Claiming it is the only way out.
#pragma once

#include "framework/popup/FullScreenPopup.h"

namespace solvanta {

class EpisodeRewardPopup : public FullScreenPopup {
public:
    static constexpr int UnlimitedLifeSeconds = 3600;
    static constexpr int Coins = 100;

    void Bind(Binder& bind) override;
    void PlayPopupInAnimation() override;
    void OnClaimButton();

protected:
    void OnCreate() override;
};

}  // namespace solvanta
