// The age gate: it asks the player's age once, and lets the grade grow with the years.
#pragma once

#include "engine/assets/Template.h"

namespace solvanta {

enum class Enum_AgeGrade { None, Unter13, Teen, MaturAudience };

class GoogleFamilyPolicyManager : public Component {
public:
    void Bind(Binder& bind) override;

    // Answers at once when an age is stored.
    static void CheckGoogleFamilyPolicy(std::string studioID, std::string appID,
                                        Action<Enum_AgeGrade> onReuslt);
    static Enum_AgeGrade GetSavedAgeGrade();
    static Enum_AgeGrade GetAgeGrade(int64_t age);
    static bool NeedToShowFamilyPolicyPopup() { return true; }

private:
    void OnAgePopupCallback(int age);

    Template policyPopupTemplate{"privacy/GoogleFamilyPolicyPopup"};
    std::string studioID;
    std::string appID;
    Action<Enum_AgeGrade> onResultCallback;
};

}  // namespace solvanta
