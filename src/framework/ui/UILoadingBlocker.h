// Covers the screen while the game waits for the server, and plays the intro that leads into a level.
#pragma once

#include "engine/core/Action.h"
#include "framework/core/Singleton.h"

namespace solvanta {

class AnimationEventCallback;
class Image;

class UILoadingBlocker : public Singleton<UILoadingBlocker> {
public:
    void Bind(Binder& bind) override;

    // Blocks taps and the back key. With the flag set, nothing shows.
    void ShowLoadingBlocker(bool bHideLoadingAnimation = false);
    void CloseLoadingBlocker();
    bool IsShown() const;

    // Starts the intro of the level that is about to load.
    void ShowGameEnterEffect();

    // The callback runs once the intro has ended too, whichever of the two comes first.
    void LetsLevelStart(Action<> effectCompleteCallback);

private:
    void OnIntroEnd();
    void TryComplete();

    Ref<Image> goBlocker;
    Ref<Object> goFX_LoadingText;
    Ref<Object> goFX_Intro;
    Ref<Object> goFX_Intro_hard;
    bool IsGameStartEffectEnd = false;
    Ref<AnimationEventCallback> animationCallback;
    Action<> onEffectComplete;
};

}  // namespace solvanta
