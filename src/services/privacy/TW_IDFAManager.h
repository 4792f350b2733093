// Asks the common API about the tracking prompt of another platform. Here it removes itself as it is created.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/Http.h"

namespace solvanta {

class TW_IDFAManager : public Component {
public:
    bool isIos14 = false;
    bool isOn = false;
    std::string myGroup = "a";

    // Empty when the scene has none.
    static Ref<TW_IDFAManager> Instance();

    void InitIDFA() { isIos14 = false; }
    static bool CheckVersionIOS14() { return false; }
    static bool IsAbleToShowIDFA() { return false; }
    void RequestIDFAInfo();

private:
    void OnCreate() override;
    void OnRequestFinished(const platform::HttpResponse& response);
};

}  // namespace solvanta
