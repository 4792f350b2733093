/*
 * Takes over the click sound of the button on its own object: Start empties the button's sound and
 * adds a handler that plays ClickSoundName. Without a button it does nothing.
 */
#include "framework/sound/UIClickSound.h"

#include "engine/assets/Binder.h"
#include "engine/audio/AudioController.h"
#include "engine/ui/Button.h"

namespace solvanta {

void UIClickSound::Bind(Binder& bind) {
    bind.Sound("ClickSoundName", ClickSoundName);
}

void UIClickSound::Start() {
    const Ref<Button> button = Self().Get<Button>();
    if (!button) return;
    button->sound.clear();  // Or it would click twice.
    button->onClick.Add({this, &UIClickSound::OnClick});
}

void UIClickSound::OnClick() {
    AudioController::Play(ClickSoundName);
}

SOLVANTA_COMPONENT(UIClickSound);

}  // namespace solvanta
