#include "services/privacy/GoogleFamilyPolicyPopup.h"

#include <charconv>

#include "engine/Prelude.h"
#include "engine/ui/InputField.h"
#include "framework/popup/LinkPopup.h"
#include "platform/Settings.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta {
namespace {

using AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL;
using AppEventManager::AppEvent_PP_POPUP_FUNNEL_M_1;

void OpenPage(std::string_view setting) {
    LinkPopup::Open(Service<platform::Settings>().Get(setting));
}

}  // namespace

void GoogleFamilyPolicyPopup::Bind(Binder& bind) {
    bind.Field("ageInput", ageInput);
    bind.Field("goAcceptButton", goAcceptButton);
    bind.Handler("OnClickPrivacyPolicy", &GoogleFamilyPolicyPopup::OnClickPrivacyPolicy);
    bind.Handler("OnClickTerms", &GoogleFamilyPolicyPopup::OnClickTerms);
    bind.Handler("OnClickAccept", &GoogleFamilyPolicyPopup::OnClickAccept);
}

void GoogleFamilyPolicyPopup::OnCreate() {
    Self().KeepAcrossScenes();
    AppEvent_INITIAL_LAUNCH_FUNNEL("02-1. Age gate Popup Opened");
    AppEvent_PP_POPUP_FUNNEL_M_1("01. Popup Opend");
    ageInput->onChange.Add({this, &GoogleFamilyPolicyPopup::OnAgeInputUpdate});
    ageInput->onSubmit.Add({this, &GoogleFamilyPolicyPopup::OnAgeInputEnded});
}

void GoogleFamilyPolicyPopup::OnAgeInputUpdate(std::string text) {
    Log::Info("OnAgeInputUpdate : " + text);
    KeepDigits(std::move(text));
}

void GoogleFamilyPolicyPopup::OnAgeInputEnded(std::string text) {
    Log::Info("OnAgeInputEnded : " + text);
    KeepDigits(std::move(text));
    AppEvent_INITIAL_LAUNCH_FUNNEL("02-2. Age Entered");
    AppEvent_PP_POPUP_FUNNEL_M_1("02. Age Entered");
}

void GoogleFamilyPolicyPopup::KeepDigits(std::string text) {
    std::erase_if(text, [](char letter) { return letter < '0' || letter > '9'; });
    InputAge = text;
    ageInput->SetText(std::move(text));
    goAcceptButton->SetActive(Age().has_value());
}

std::optional<int> GoogleFamilyPolicyPopup::Age() const {
    int age = 0;
    const auto result = std::from_chars(InputAge.data(), InputAge.data() + InputAge.size(), age);
    return result.ec == std::errc() ? std::optional(age) : std::nullopt;
}

void GoogleFamilyPolicyPopup::OnClickPrivacyPolicy() {
    OpenPage("privacy_url");
    AppEvent_PP_POPUP_FUNNEL_M_1("90. Privacy Policy Clicked");
}

void GoogleFamilyPolicyPopup::OnClickTerms() {
    OpenPage("terms_url");
    AppEvent_PP_POPUP_FUNNEL_M_1("91. Terms of Service Clicked");
}

void GoogleFamilyPolicyPopup::OnClickAccept() {
    const std::optional<int> age = Age();
    if (!age) return;
    AppEvent_INITIAL_LAUNCH_FUNNEL("02-3. Accept Clicked");
    AppEvent_PP_POPUP_FUNNEL_M_1("03. Accept Clicked");
    Log::Info(InputAge);
    Log::Info(std::to_string(*age));
    onCloseCallBack(*age);
    Self().Destroy();
}

SOLVANTA_COMPONENT(GoogleFamilyPolicyPopup);

}  // namespace solvanta
