// The consent check that stands before the title buttons.
#pragma once

#include "engine/core/Action.h"
#include "platform/Consent.h"

namespace solvanta::Halvex::Consent::ConsentManager {

// The callback runs exactly once, whatever the outcome.
void CheckConsentInformation(Action<> callback);
void LoadAndShowConsentFormIfRequired(Action<const platform::Consent::Error&> onDismissed);

// Whether consent is obtained or not required.
bool CanRequestAds();
void ResetConsent();

}  // namespace solvanta::Halvex::Consent::ConsentManager

namespace solvanta {
namespace ConsentManager = Halvex::Consent::ConsentManager;
}
