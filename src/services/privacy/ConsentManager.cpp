#include "services/privacy/ConsentManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace solvanta::Halvex::Consent::ConsentManager {
namespace {

using Error = platform::Consent::Error;

platform::Consent& Sdk() {
    return Service<platform::Consent>();
}

}  // namespace

void CheckConsentInformation(Action<> callback) {
    const auto onDismissed = [callback](const Error& error) {
        if (error) Log::Error("Failed to gather the consent: " + *error);
        callback();
    };
    Sdk().RequestUpdate([callback, onDismissed](const Error& error) {
        if (!error) return LoadAndShowConsentFormIfRequired(Always(onDismissed));
        Log::Error("Failed to get the consent info: " + *error);
        callback();
    });
}

void LoadAndShowConsentFormIfRequired(Action<const Error&> onDismissed) {
    if (CanRequestAds()) return onDismissed(std::nullopt);
    Sdk().LoadForm([onDismissed](const Error& error) {
        if (!error) return Sdk().ShowForm(onDismissed);
        Log::Info("Failed to load the form: " + *error);
        onDismissed(std::nullopt);
    });
}

bool CanRequestAds() {
    const platform::ConsentStatus status = Sdk().Status();
    return status == platform::ConsentStatus::NotRequired || status == platform::ConsentStatus::Obtained;
}

void ResetConsent() {
    Sdk().Reset();
}

}  // namespace solvanta::Halvex::Consent::ConsentManager
