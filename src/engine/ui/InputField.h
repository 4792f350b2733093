// One line of text that the player types after tapping it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Text.h"

namespace solvanta {

class InputField : public PointerTarget {
public:
    Signal<std::string> onChange;
    Signal<std::string> onSubmit;
    int maxLength = 64;

    void Bind(Binder& bind) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);

    void Type(std::string_view typed);
    void EraseLast();
    void OnTap(const Pointer&) override;

private:
    void LateUpdate() override;

    std::string text;
    Ref<Text> label;
    Ref<Object> placeholder;
};

}  // namespace solvanta
