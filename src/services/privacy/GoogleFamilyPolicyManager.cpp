#include "services/privacy/GoogleFamilyPolicyManager.h"

#include <algorithm>
#include <charconv>

#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "services/privacy/GoogleFamilyPolicyPopup.h"

namespace solvanta {
namespace {

using platform::Preferences;

constexpr std::string_view GFPKey = "GFPAgeGrade";                // The age in years, despite its name.
constexpr std::string_view GFPRegDataKey = "GFPAgeGradeRegDate";  // Seconds, by the local clock.
constexpr int64_t SecondsAYear = 365 * 24 * 60 * 60;

int64_t LocalSeconds() {
    return Service<platform::Clock>().LocalNow().time_since_epoch() / std::chrono::seconds(1);
}

}  // namespace

void GoogleFamilyPolicyManager::Bind(Binder& bind) {
    bind.Field("policyPopupTemplate", policyPopupTemplate);
}

void GoogleFamilyPolicyManager::CheckGoogleFamilyPolicy(std::string studioID, std::string appID,
                                                        Action<Enum_AgeGrade> onReuslt) {
    if (Service<Preferences>().HasKey(GFPKey)) return onReuslt(GetSavedAgeGrade());

    Ref<GoogleFamilyPolicyManager> manager = FindOfType<GoogleFamilyPolicyManager>();
    if (!manager) manager = Object::Create("_GoogleFamilyPolicyManager")->Add<GoogleFamilyPolicyManager>();
    manager->Self().KeepAcrossScenes();  // As its popup is, whose answer would otherwise be lost.
    manager->studioID = std::move(studioID);
    manager->appID = std::move(appID);
    manager->onResultCallback = std::move(onReuslt);
    manager->policyPopupTemplate.Instantiate<GoogleFamilyPolicyPopup>()->onCloseCallBack = {
        manager, &GoogleFamilyPolicyManager::OnAgePopupCallback};
}

void GoogleFamilyPolicyManager::OnAgePopupCallback(int age) {
    Service<Preferences>().SetInt(GFPKey, age);
    Service<Preferences>().SetString(GFPRegDataKey, std::to_string(LocalSeconds()));
    onResultCallback(GetAgeGrade(age));
}

Enum_AgeGrade GoogleFamilyPolicyManager::GetSavedAgeGrade() {
    const auto& preferences = Service<Preferences>();
    if (!preferences.HasKey(GFPKey)) return Enum_AgeGrade::None;

    const std::string text = preferences.GetString(GFPRegDataKey);
    int64_t enteredAt = LocalSeconds();
    std::from_chars(text.data(), text.data() + text.size(), enteredAt);
    return GetAgeGrade(preferences.GetInt(GFPKey) +
                       (LocalSeconds() - std::max<int64_t>(enteredAt, 0)) / SecondsAYear);
}

Enum_AgeGrade GoogleFamilyPolicyManager::GetAgeGrade(int64_t age) {
    if (age < 13) return Enum_AgeGrade::Unter13;
    return age < 16 ? Enum_AgeGrade::Teen : Enum_AgeGrade::MaturAudience;
}

SOLVANTA_COMPONENT(GoogleFamilyPolicyManager);

}  // namespace solvanta
