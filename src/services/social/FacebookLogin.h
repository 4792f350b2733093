// Logs the player in to the social network, and out of it.
#pragma once

#include "framework/core/Singleton.h"
#include "framework/log/TLog.h"

namespace solvanta {

class FacebookLogin : public Singleton<FacebookLogin> {
public:
    // The callback hears whether a user is logged in afterwards. A later login takes over the answer.
    void FBLogin(Action<bool> onLoginCallback = {});
    void FBLogout();

private:
    void OnLoginResult();

    TLog myLog{"FacebookLogin", true};
    Action<bool> onLoginComplete;
};

}  // namespace solvanta
