/*
 * Runs a panel that is reused between openings and slides away when closed. Enabling it puts it at
 * its start position and registers the close button event. Close removes that event and starts the
 * tween, whose end deactivates the object, so the next enabling begins from the start position
 * again.
 */
#include "startup/options/PopupPrivacyPolicy.h"

#include "engine/Prelude.h"
#include "framework/popup/LinkPopup.h"
#include "platform/Consent.h"
#include "platform/Settings.h"

namespace solvanta {
namespace {

using platform::Consent;
using platform::ConsentStatus;

constexpr float CloseSeconds = 0.6f;

void ShowUMPForm(const Consent::Error& error) {
    if (error) return Log::Error("Failed to load the form: " + *error);
    Service<Consent>().ShowForm({});
}

}  // namespace

void PopupPrivacyPolicy::Bind(Binder& bind) {
    bind.Field("_main", _main);
    bind.Field("_startPos", _startPos);
    bind.Field("_endPos", _endPos);
    bind.Field("_btnGDPR", _btnGDPR);
    bind.Handler("OnpressButtonPP", &PopupPrivacyPolicy::OnpressButtonPP);
    bind.Handler("OnPressButtonGDPR", &PopupPrivacyPolicy::OnPressButtonGDPR);
    bind.Handler("Close", &PopupPrivacyPolicy::Close);
}

void PopupPrivacyPolicy::CheckGDPR() {
    const ConsentStatus status = Service<Consent>().Status();
    // Obtained counts as well as Required, so a player who has already answered can open the form
    // again.
    _btnGDPR->SetActive(status == ConsentStatus::Required || status == ConsentStatus::Obtained);
}

void PopupPrivacyPolicy::ShowPopup() {
    _main->position = _startPos;
    RegisterCloseButtonEvent({this, &PopupPrivacyPolicy::Close});
}

void PopupPrivacyPolicy::OnpressButtonPP() {
    LinkPopup::Open(Service<platform::Settings>().Get("privacy_url"));
}

void PopupPrivacyPolicy::OnPressButtonGDPR() {
    Service<Consent>().LoadForm(ShowUMPForm);
}

void PopupPrivacyPolicy::Close() {
    // The flag goes up with the first call, so a second press during the 0.6 seconds of the tween
    // returns here and starts no other.
    if (std::exchange(_isTween, true)) return;
    RemoveCloseButtonEvent();
    tween::Move(_main, _endPos, CloseSeconds)
        .SetEase(Ease::OutExpo)
        .OnComplete({this, &PopupPrivacyPolicy::TweenCompClose});
}

void PopupPrivacyPolicy::TweenCompClose() {
    // Lowers the flag for the next opening; left up, it would make Close return at once.
    TweenComp();
    Self().SetActive(false);
}

SOLVANTA_COMPONENT(PopupPrivacyPolicy);

}  // namespace solvanta
