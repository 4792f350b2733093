// A consent form that needs no network. The setting "consent_required" says whether it is asked; either
// answer settles it, between runs too.
#pragma once

#include "platform/Consent.h"
#include "standin/sdk/StandIn.h"

namespace solvanta::standin {

class StandInConsent final : public StandIn<platform::Consent> {
public:
    // Failures for tests.
    Error updateError, loadError, formError;

    platform::ConsentStatus Status() const override;
    void RequestUpdate(Completion updated) override;
    void LoadForm(Completion loaded) override;
    void ShowForm(Completion dismissed) override;
    void Reset() override;

private:
    void Complete(Completion completion, Error error);

    bool isUpdated = false;
    bool isFormLoaded = false;
};

}  // namespace solvanta::standin
