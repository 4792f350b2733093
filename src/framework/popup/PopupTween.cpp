/*
 * Animates whichever of a popup's parts exist. ShowPopup puts the parts into their starting poses
 * at once, then Open brings them on in timed stages; ClosePopup runs Fold, which hides all but the
 * panel and flattens that. Both callbacks come while tweens are still running, so neither one
 * marks the end of the animation.
 */
#include "framework/popup/PopupTween.h"

#include "engine/assets/Binder.h"
#include "engine/tween/Tween.h"

namespace solvanta {

namespace {

constexpr Vec2 Speck{0.01f, 0.01f};
constexpr Vec2 FlatPanel{1, 0.025f};
constexpr Vec2 NarrowTitle{0.025f, 1};
constexpr float UnfoldSeconds = 0.15f;
constexpr float PanelPause = 0.2f;
constexpr float TitleSeconds = 0.08f;
constexpr float StagePause = 0.05f;
constexpr float RiseSeconds = 0.4f;
constexpr float BounceSeconds = 0.5f;
constexpr float FoldSeconds = 0.2f;

void SetActive(std::initializer_list<Ref<Object>> parts, bool active) {
    for (const Ref<Object>& part : parts) {
        if (part) part->SetActive(active);
    }
}

// Sets the starting scale at once, then grows both axes to 1. An axis that starts at 1 stays
// still: FlatPanel only gains height and NarrowTitle only gains width.
void Grow(Ref<Object> part, Vec2 from, float seconds, Ease ease) {
    if (!part) return;
    part->scale = from;
    tween::Scale(part, 1.f, seconds).SetEase(ease);
}

void Rise(Ref<Object> character) {
    if (character) tween::MoveY(character, 0, RiseSeconds).SetEase(Ease::OutCirc);
}

}  // namespace

void PopupTween::Bind(Binder& bind) {
    bind.Optional("MainBG", MainBG);
    bind.Optional("UITop", UITop);
    bind.Optional("UiMid", UiMid);
    bind.Optional("UIBot", UIBot);
    bind.Optional("CharFemale", CharFemale);
    bind.Optional("CharMale", CharMale);
}

void PopupTween::ShowPopup(Action<> callback) {
    // Open leaves these parts alone until the panel has unfolded, so they are shrunk here or an
    // active one would show at full size meanwhile.
    for (const Ref<Object>& part : {UITop, UiMid, UIBot}) {
        if (part) part->scale = Speck;
    }
    for (const Ref<Object>& character : {CharFemale, CharMale}) {
        if (character) character->position.y -= ScreenExtent.y;
    }
    StartRoutine(Open(std::move(callback)));
}

void PopupTween::ClosePopup(Action<> callback) {
    StartRoutine(Fold(std::move(callback)));
}

Routine PopupTween::Open(Action<> callback) {
    Grow(MainBG, FlatPanel, UnfoldSeconds, Ease::Linear);
    co_await Seconds(PanelPause);

    SetActive({UITop, UiMid, UIBot, CharFemale}, true);
    Grow(UITop, NarrowTitle, TitleSeconds, Ease::Linear);
    Rise(CharFemale);
    co_await Seconds(TitleSeconds);

    Rise(CharMale);
    co_await Seconds(StagePause);

    Grow(UiMid, Speck, BounceSeconds, Ease::OutBounce);
    co_await Seconds(StagePause);

    Grow(UIBot, Speck, BounceSeconds, Ease::OutBounce);
    callback();
}

Routine PopupTween::Fold(Action<> callback) {
    SetActive({UITop, UiMid, UIBot, CharFemale, CharMale}, false);
    if (MainBG) tween::ScaleY(MainBG, 0, FoldSeconds).SetEase(Ease::InBack);
    // The callback runs a frame later, long before the 0.2 second fold is over.
    co_await NextFrame();
    callback();
}

SOLVANTA_COMPONENT(PopupTween);

}  // namespace solvanta
