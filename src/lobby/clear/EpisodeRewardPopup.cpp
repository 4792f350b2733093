/*
 * Grows the popup from nothing to full size, and pays the reward out on the device when it is
 * claimed. OnCreate must zero the scale first, since the tween starts from whatever scale it
 * finds.
 */
#include "lobby/clear/EpisodeRewardPopup.h"

#include "data/DataManager.h"
#include "engine/assets/Binder.h"
#include "levelflow/life/LifeSystem.h"
#include "lobby/hud/UILobbyMain.h"

namespace solvanta {

void EpisodeRewardPopup::Bind(Binder& bind) {
    FullScreenPopup::Bind(bind);
    bind.Handler("OnClaimButton", &EpisodeRewardPopup::OnClaimButton);
}

void EpisodeRewardPopup::OnCreate() {
    FullScreenPopup::OnCreate();
    Self().scale = {};
}

void EpisodeRewardPopup::PlayPopupInAnimation() {
    constexpr float GrowSeconds = 1;
    // OutBack overshoots full size briefly before it settles; the base class's own entrance waits
    // until then.
    inAnimation = tween::Scale(Self(), 1.f, GrowSeconds)
                      .SetEase(Ease::OutBack)
                      .OnComplete({this, [this] { FullScreenPopup::PlayPopupInAnimation(); }});
}

// The server has granted the same for the episode's clear message.
void EpisodeRewardPopup::OnClaimButton() {
    myLog.Log("Reward claim button");
    LifeSystem::Instance()->AddUnlimitedLife(UnlimitedLifeSeconds);
    DataManager::MyInfo().EarnCoin(Coins);
    // Comes after both grants, so that the refresh can show them.
    UILobbyMain::UpdateTopUIInfo();
    Close();
}

SOLVANTA_COMPONENT(EpisodeRewardPopup);

}  // namespace solvanta
