// Asks for the player's age. It is not on the popup stack, and stays until it is answered.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace solvanta {

class InputField;

class GoogleFamilyPolicyPopup : public Component {
public:
    Action<int> onCloseCallBack;

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void OnAgeInputUpdate(std::string text);
    void OnAgeInputEnded(std::string text);
    void OnClickPrivacyPolicy();
    void OnClickTerms();
    void OnClickAccept();
    void KeepDigits(std::string text);

    // Nothing while no digits are entered, or more than a number holds.
    std::optional<int> Age() const;

    Ref<InputField> ageInput;
    Ref<Object> goAcceptButton;
    std::string InputAge;
};

}  // namespace solvanta
