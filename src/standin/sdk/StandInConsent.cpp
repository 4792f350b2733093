/*
 * Works out the consent status from a stored answer and from whether the last update succeeded. A
 * form has to be loaded before it is shown; results go through Complete and arrive on a later
 * Poll, while Reset forgets both the answer and the update.
 */
#include "standin/sdk/StandInConsent.h"

#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "standin/sdk/TestScreen.h"

namespace solvanta::standin {
namespace {

using platform::ConsentStatus;

constexpr std::string_view AnswerKey = "standin_consent_given";

platform::Preferences& Stored() {
    return Service<platform::Preferences>();
}

}  // namespace

ConsentStatus StandInConsent::Status() const {
    // The key counts by being there, not by its value: a refusal, stored as 0, is Obtained too.
    if (Stored().HasKey(AnswerKey)) return ConsentStatus::Obtained;
    if (!isUpdated) return ConsentStatus::Undetermined;
    const bool isRequired = solvanta::Service<platform::Settings>().GetBool("consent_required");
    return isRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

void StandInConsent::RequestUpdate(Completion updated) {
    isUpdated = !updateError;
    Complete(std::move(updated), updateError);
}

void StandInConsent::LoadForm(Completion loaded) {
    isFormLoaded = !loadError;
    Complete(std::move(loaded), loadError);
}

void StandInConsent::ShowForm(Completion dismissed) {
    // Each load is good for one showing, even one that ends in formError.
    if (!std::exchange(isFormLoaded, false)) return Complete(dismissed, "No form is loaded");
    if (formError) return Complete(dismissed, formError);
    TestScreen::Show("TestConsent", [this, dismissed](bool accepted) {
        // Stored before the completion is queued, so Status already says Obtained when the caller
        // hears of it.
        Stored().SetInt(AnswerKey, accepted);
        Complete(dismissed, std::nullopt);
    });
}

void StandInConsent::Reset() {
    Stored().DeleteKey(AnswerKey);
    isUpdated = false;
}

void StandInConsent::Complete(Completion completion, Error error) {
    if (completion) Later([completion, error] { completion(error); });
}

}  // namespace solvanta::standin
