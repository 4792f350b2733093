/*
 * Shows and hides a cover over the screen, blocking the back key with it, and joins two events at
 * a level's start. ShowGameEnterEffect starts the intro; its end arrives in OnIntroEnd, and
 * LetsLevelStart brings the callback. Both lead to TryComplete, which needs the intro ended and a
 * callback present before it uncovers the screen.
 */
#include "framework/ui/UILoadingBlocker.h"

#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/assets/Binder.h"
#include "engine/ui/Image.h"
#include "framework/tween/AnimationEventCallback.h"
#include "framework/ui/BackButtonHandler.h"

namespace solvanta {

namespace {

void BlockBackKey(bool block) {
    // Does nothing when there is no handler.
    if (const auto handler = BackButtonHandler::Instance()) handler->bBlockButton = block;
}

bool IsHardLevelNext() {
    return ZezuVirurGlobalDataStorage::Instance()->loadLevelData.isHardLevel;
}

}  // namespace

void UILoadingBlocker::Bind(Binder& bind) {
    bind.Field("goBlocker", goBlocker);
    bind.Field("goFX_LoadingText", goFX_LoadingText);
    bind.Field("goFX_Intro", goFX_Intro);
    bind.Field("goFX_Intro_hard", goFX_Intro_hard);
}

void UILoadingBlocker::ShowLoadingBlocker(bool bHideLoadingAnimation) {
    goFX_LoadingText->SetActive(!bHideLoadingAnimation);
    // A clear image stays active, so it still covers the screen unseen.
    goBlocker->color = bHideLoadingAnimation ? Color::Clear() : Color::White();
    goBlocker->Self().SetActive(true);
    BlockBackKey(true);
}

void UILoadingBlocker::CloseLoadingBlocker() {
    goBlocker->color = Color::White();
    goBlocker->Self().SetActive(false);
    BlockBackKey(false);
}

bool UILoadingBlocker::IsShown() const {
    return goBlocker && goBlocker->Self().IsActive();
}

void UILoadingBlocker::ShowGameEnterEffect() {
    const Ref<Object> intro = IsHardLevelNext() ? goFX_Intro_hard : goFX_Intro;
    ShowLoadingBlocker(false);
    // Reset for each intro. Until then a LetsLevelStart would complete at once, on the strength of
    // the previous intro.
    IsGameStartEffectEnd = false;

    // An intro that is still up from a start that failed has to play from its beginning.
    goFX_Intro->SetActive(false);
    goFX_Intro_hard->SetActive(false);
    intro->SetActive(true);
    animationCallback = intro->Get<AnimationEventCallback>();
    animationCallback->onAnimationFinished = {this, &UILoadingBlocker::OnIntroEnd};
}

void UILoadingBlocker::LetsLevelStart(Action<> effectCompleteCallback) {
    onEffectComplete = std::move(effectCompleteCallback);
    // If the intro is still playing, the callback waits for OnIntroEnd.
    if (IsGameStartEffectEnd) TryComplete();
}

void UILoadingBlocker::OnIntroEnd() {
    animationCallback->onAnimationFinished = {};
    IsGameStartEffectEnd = true;
    TryComplete();
}

void UILoadingBlocker::TryComplete() {
    // The intro ended first: it stays on screen until LetsLevelStart brings a callback.
    if (!onEffectComplete) return;
    goFX_Intro->SetActive(false);
    goFX_Intro_hard->SetActive(false);
    CloseLoadingBlocker();
    // Emptied before the call, so the callback runs once and may prepare another start.
    std::exchange(onEffectComplete, {})();
}

SOLVANTA_COMPONENT(UILoadingBlocker);

}  // namespace solvanta
