#include "services/social/FacebookLogin.h"

#include "engine/Engine.h"
#include "platform/Social.h"

namespace solvanta {

void FacebookLogin::FBLogin(Action<bool> onLoginCallback) {
    onLoginComplete = std::move(onLoginCallback);
    Service<platform::Social>().LogIn({"public_profile", "email"},
                                      Action<>(this, &FacebookLogin::OnLoginResult));
}

void FacebookLogin::FBLogout() {
    Service<platform::Social>().LogOut();
}

void FacebookLogin::OnLoginResult() {
    const bool isLoggedIn = Service<platform::Social>().IsLoggedIn();
    if (!isLoggedIn) myLog.LogError("User cancelled login");
    onLoginComplete(isLoggedIn);
}

}  // namespace solvanta
