// Tells the player that something went wrong.
#pragma once

#include <string>

#include "framework/popup/DefaultPopup.h"

namespace solvanta {

class Text;

class ErrorPopup : public DefaultPopup {
public:
    void Bind(Binder& bind) override;
    void SetErrorMessage(std::string message, Action<> onClose = {});

private:
    Ref<Text> errorMessage;
};

}  // namespace solvanta
