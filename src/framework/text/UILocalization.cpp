/*
 * Looks up the text of a key and writes it to a Text component. The component's own key serves
 * SetText and SetFilledText, a passed key serves SetNewText, and what they find goes through Show.
 */
#include "framework/text/UILocalization.h"

#include "engine/assets/Binder.h"
#include "engine/ui/Text.h"
#include "framework/text/LocalizationText.h"

namespace solvanta {

void UILocalization::Bind(Binder& bind) {
    bind.Optional("targetText", targetText);
    bind.TextKey("key", key);
}

void UILocalization::SetText() {
    if (std::string text = LocalizationText::GetText(key); !text.empty()) Show(std::move(text));
}

// Unlike SetText, this shows an empty result too, which clears the text.
void UILocalization::SetNewText(std::string_view newKey) {
    Show(LocalizationText::GetText(newKey));
}

// Looked up on demand, because a popup fills in texts that have not been shown yet.
Text& UILocalization::TargetText() {
    if (!targetText) targetText = Self().Get<Text>();
    // OnCreate comes through here, so an object without a Text throws as it is created.
    if (!targetText) throw std::invalid_argument("You must insert Text component");
    return *targetText;
}

void UILocalization::SetFilledText(fmt::format_args args) {
    if (!LocalizationText::GetText(key).empty()) Show(LocalizationText::FillText(key, args));
}

void UILocalization::Show(std::string text) {
    if (!text.empty()) TargetText().bestFit = true;
    TargetText().SetText(std::move(text));
}

SOLVANTA_COMPONENT(UILocalization);

}  // namespace solvanta
