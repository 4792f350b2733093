#include "framework/popup/PopupLibrary.h"

#include "engine/assets/Binder.h"
#include "engine/core/RunState.h"
#include "engine/render/Graphic.h"

namespace solvanta::TWGFramework::Popup {

namespace {

constexpr Color DarkShade = Color::Black().WithAlpha(0.8f);
constexpr Color LightShade = Color::Black().WithAlpha(0.2f);
constexpr float FadeOutSeconds = 0.25f;

}  // namespace

Ref<PopupLibrary> PopupLibrary::Instance() {
    return RunState<Ref<PopupLibrary>>();
}

void PopupLibrary::Bind(Binder& bind) {
    bind.Field("PopupBackground", PopupBackground);
}

void PopupLibrary::OnCreate() {
    RunState<Ref<PopupLibrary>>() = this;
}

void PopupLibrary::ShowPopupBackground(bool lighter, float duration, float delay) {
    if (!ActivateBackground()) return;
    backgroundFadeTween =
        tween::Tint(PopupBackground, lighter ? LightShade : DarkShade, duration).SetDelay(delay);
}

void PopupLibrary::ShowPopupBackgroundFast() {
    if (ActivateBackground()) PopupBackground->color = DarkShade;
}

void PopupLibrary::HidePopupBackground() {
    if (!std::exchange(isBackgroundActive, false)) return;
    PopupBackground->blocksTaps = false;  // A quick player is back on the board before the shade has gone.
    backgroundFadeTween.Kill();
    backgroundFadeTween = tween::Tint(PopupBackground, Color::Clear(), FadeOutSeconds)
                              .OnComplete({this, [this] { PopupBackground->SetEnabled(false); }});
}

// False when it was active already. A backdrop that is still fading out goes on from its present shade.
bool PopupLibrary::ActivateBackground() {
    if (std::exchange(isBackgroundActive, true)) return false;
    if (!backgroundFadeTween.IsActive()) PopupBackground->color = Color::Clear();
    backgroundFadeTween.Kill();
    PopupBackground->blocksTaps = true;
    PopupBackground->SetEnabled(true);
    return true;
}

SOLVANTA_COMPONENT(PopupLibrary);

}  // namespace solvanta::TWGFramework::Popup
