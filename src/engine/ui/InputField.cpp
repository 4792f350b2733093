/*
 * Holds the typed string and mirrors it into a label each frame. Typing, erasing and setting from
 * code share SetText, while LateUpdate derives the caret and the placeholder from text and focus.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/assets/Binder.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"

namespace solvanta {

void InputField::Bind(Binder& bind) {
    PointerTarget::Bind(bind);
    bind.Field("label", label);
    bind.Optional("placeholder", placeholder);
    bind.Field("maxLength", maxLength);
    bind.Event("onChange", onChange);
    bind.Event("onSubmit", onSubmit);
}

void InputField::SetText(std::string newText) {
    // The limit counts code points, not bytes, so a cut never splits a character. Trimming comes
    // before the comparison, so typing into a full field raises no onChange.
    newText = EncodeUtf8(DecodeUtf8(newText).substr(0, maxLength));
    if (newText == text) return;
    text = std::move(newText);
    onChange(text);
}

void InputField::Type(std::string_view typed) {
    SetText(text + std::string(typed));
}

void InputField::EraseLast() {
    const std::u32string characters = DecodeUtf8(text);
    if (!characters.empty()) SetText(EncodeUtf8(characters.substr(0, characters.size() - 1)));
}

void InputField::OnTap(const Pointer&) {
    Input::Focus(this);
}

void InputField::LateUpdate() {
    // The caret always takes its room, so that the text keeps still while it blinks.
    const bool focused = Input::FocusedField() == this;
    const bool caretLit = std::fmod(Time::Now(), 1.0) < 0.5;
    label->SetText(focused ? text + "|" : text);
    // In the dark half second the count stops short of the caret: "abc" gives 3, which leaves out
    // the "|".
    label->visibleCharacters = caretLit ? -1 : static_cast<int>(DecodeUtf8(text).size());
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
}

SOLVANTA_COMPONENT(InputField);

}  // namespace solvanta
