/*
 * Keeps one user in the preferences under two keys, an id and a login mark. The first accepted
 * login makes the id; LogOut removes the mark alone, so the next login brings the same user back.
 */
#include "standin/sdk/StandInSocial.h"

#include "platform/Preferences.h"
#include "platform/Signature.h"
#include "standin/sdk/TestScreen.h"

namespace solvanta::standin {
namespace {

constexpr std::string_view UserKey = "standin_social_user";
constexpr std::string_view LoggedInKey = "standin_social_logged_in";
constexpr size_t UserIdBytes = 8;

platform::Preferences& SocialPreferences() {
    return Service<platform::Preferences>();
}

}  // namespace

void StandInSocial::Initialize(std::function<void()> initialized, std::function<void(bool)> /*gameShown*/) {
    Later([this, initialized] {
        isInitialized = !neverInitializes;
        // With neverInitializes set the callback is dropped, not called with a failure.
        if (isInitialized) initialized();
    });
}

void StandInSocial::LogIn(const std::vector<std::string>& /*readPermissions*/,
                          std::function<void()> finished) {
    // finished carries no result and also runs after a failed or cancelled login, so the caller
    // has to ask UserId how it went.
    if (failsLogIn || !IsOnline()) return Later(finished);
    TestScreen::Show("TestLogin", [this, finished](bool accepted) {
        if (accepted) {
            if (!SocialPreferences().HasKey(UserKey))
                SocialPreferences().SetString(UserKey, platform::RandomToken(UserIdBytes));
            SocialPreferences().SetInt(LoggedInKey, 1);
        }
        Later(finished);
    });
}

void StandInSocial::LogOut() {
    SocialPreferences().DeleteKey(LoggedInKey);
}

std::optional<std::string> StandInSocial::UserId() const {
    // The mark decides, as the id outlives a logout. LogIn writes the id first, so a mark implies
    // an id.
    if (!SocialPreferences().HasKey(LoggedInKey)) return std::nullopt;
    return SocialPreferences().GetString(UserKey);
}

void StandInSocial::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const platform::Json& parameters) {
    Remember(events, {name, valueToSum, parameters});
}

}  // namespace solvanta::standin
