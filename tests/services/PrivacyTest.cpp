#include "engine/ui/InputField.h"
#include "platform/Launcher.h"
#include "services/ServicesFixture.h"
#include "services/privacy/AppTrackingTransparency.h"
#include "services/privacy/ConsentManager.h"
#include "services/privacy/GoogleFamilyPolicyManager.h"
#include "services/social/FacebookLogin.h"
#include "standin/sdk/StandInConsent.h"

namespace solvanta::test {
namespace {

using standin::StandInConsent;

class Privacy : public ServicesTest {
protected:
    // The settings have to be in place before the game starts, and the constructor runs ahead of
    // the test body that launches it. The address sends requests to the in-memory network.
    Privacy() {
        options.settings["consent_required"] = "true";
        options.settings["integration_url"] = standin::MemoryHttp::Address;
    }

    // Adds to the count instead of returning a result: while the form is open there is no answer
    // yet, and the count stays as it was.
    void CheckConsent() {
        ConsentManager::CheckConsentInformation(Always([this] { ++checks; }));
        Wait(0.5);
    }

    int checks = 0;
};

TEST_F(Privacy, ConsentIsAskedOnceAndOfflineToo) {
    StartOffline();
    CheckConsent();
    EXPECT_EQ(checks, 0);
    // Closing the form with Cancel ends the check just as an acceptance would.
    Drive("tap TestConsent/Cancel \n wait 0.2");
    EXPECT_EQ(checks, 1);

    App().Quit();
    Start();
    CheckConsent();
    // No form is tapped in the second run, so the rise from 1 to 2 shows that the check was
    // answered without asking again.
    EXPECT_EQ(checks, 2);
}

TEST_F(Privacy, TheConsentCheckEndsWhateverFails) {
    Launch("Stage");
    // An error stays set in the later rounds, so the list goes from the last step of the flow back
    // to the first. With updateError first, the flow would stop there and never reach the other
    // two.
    for (const auto& [error, line] :
         {std::pair(&StandInConsent::formError, "Failed to gather the consent: no"),
          std::pair(&StandInConsent::loadError, "Failed to load the form: no"),
          std::pair(&StandInConsent::updateError, "Failed to get the consent info: no")}) {
        Sdk<StandInConsent, platform::Consent>().*error = "no";
        CheckConsent();
        // Reads the count and sets it back to zero, so each round expects exactly one answer.
        EXPECT_EQ(std::exchange(checks, 0), 1) << line;
        EXPECT_EQ(CountLogged(line), 1);
    }
}

TEST_F(Privacy, TheAgeGateKeepsDigitsAndGrowsWithTheYears) {
    Launch("Stage");
    std::vector<Enum_AgeGrade> grades;
    const auto check = [&] {
        GoogleFamilyPolicyManager::CheckGoogleFamilyPolicy(
            "", "", Always([&](Enum_AgeGrade grade) { grades.push_back(grade); }));
    };
    check();
    const Ref<InputField> field = FindOfType<InputField>();
    // One entry has no digit at all, the other has eleven and exceeds a 32-bit number. Neither may
    // bring up the Accept button.
    for (const char* refused : {"abc", "99999999999"}) {
        field->SetText(refused);
        EXPECT_FALSE(FindObject("GoogleFamilyPolicyPopup/Accept")) << refused;
    }
    field->SetText("1a2");
    EXPECT_EQ(field->GetText(), "12");
    // The age of 12 is given once. After 364 days it still counts as 12, and the next 86400
    // seconds complete the year, make it 13 and turn the grade to Teen. Both later checks answer
    // without a tap.
    Drive("tap Accept \n skip 31449600");  // 364 days.
    check();
    Drive("skip 86400");
    check();
    EXPECT_THAT(grades, ElementsAre(Enum_AgeGrade::Unter13, Enum_AgeGrade::Unter13, Enum_AgeGrade::Teen));
}

TEST_F(Privacy, TheTrackingPromptIsOnOnlyForAClearYes) {
    Launch("Stage");
    std::vector<int> answers;
    // Only the number 1 means yes. A 2, an object without the field and a body that is not JSON
    // all give false, and still give an answer.
    for (const char* body :
         {R"({"return_data":{"ATT_ENABLE":1}})", R"({"return_data":{"ATT_ENABLE":2}})", "{}", "<"}) {
        Network().Script({.match = "CommonConfig", .status = 200, .body = body});
        AppTrackingTransparencyServerRequest::Send("1", "1.0",
                                                   Always([&](bool isOn) { answers.push_back(isOn); }));
        Wait(0.5);
    }
    EXPECT_THAT(answers, ElementsAre(true, false, false, false));
}

using SocialLogin = ServicesTest;

TEST_F(SocialLogin, KeepsItsUserBetweenRuns) {
    Launch("Stage");
    std::vector<int> heard;
    const auto logIn = [&](const std::string& answer) {
        FacebookLogin::Instance()->FBLogin(Always([&](bool isLoggedIn) { heard.push_back(isLoggedIn); }));
        Drive("tap TestLogin/" + answer + "\n wait 0.2");
    };
    logIn("Cancel");
    logIn("Accept");
    const auto user = Social().UserId();
    App().Quit();

    Launch("Stage");
    // Compared before any new login, so the user must have come from what the first run saved.
    EXPECT_EQ(Social().UserId(), user);
    FacebookLogin::Instance()->FBLogout();
    EXPECT_FALSE(Social().IsLoggedIn());
    logIn("Accept");
    EXPECT_EQ(Social().UserId(), user);
    // Two logins and one cancel give three answers; the logout adds none.
    EXPECT_THAT(heard, ElementsAre(false, true, true));
}

// A refused link is answered as one that no program took, and never inside the call.
TEST(Launcher, OpensOnlyWebAndMailLinks) {
    platform::RecordingLauncher launcher;
    std::vector<bool> answers;
    // The first two are opened. The rest are refused for an empty text, a scheme other than web or
    // mail, the look of a command-line option, or a space or line break inside the link.
    for (const char* url :
         {"https://a.example/?b=c&d", "mailto:a@b.example?subject=c%20d", "", "file:///etc/passwd", "--help",
          "javascript:a()", "http://a.example/ b", "mailto:a\nb"}) {
        launcher.OpenUrl(url, [&](bool opened) { answers.push_back(opened); });
    }
    EXPECT_THAT(launcher.opened, ElementsAre("https://a.example/?b=c&d", "mailto:a@b.example?subject=c%20d"));
    // Still empty after eight calls. Poll then hands out all the answers in the order of the
    // calls.
    EXPECT_THAT(answers, ElementsAre());
    launcher.Poll();
    EXPECT_THAT(answers, ElementsAre(true, true, false, false, false, false, false, false));
}

}  // namespace
}  // namespace solvanta::test
