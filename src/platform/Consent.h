// Asks for the player's consent to advertising, and remembers the answer. Completions come from Poll.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Service.h"

namespace solvanta::platform {

enum class ConsentStatus { Undetermined, NotRequired, Required, Obtained };

class Consent : public Service {
public:
    using Error = std::optional<std::string>;
    using Completion = std::function<void(const Error&)>;

    virtual ConsentStatus Status() const = 0;
    virtual void RequestUpdate(Completion updated) = 0;
    virtual void LoadForm(Completion loaded) = 0;

    // Needs a loaded form. The completion may be empty.
    virtual void ShowForm(Completion dismissed) = 0;
    virtual void Reset() = 0;
};

}  // namespace solvanta::platform
