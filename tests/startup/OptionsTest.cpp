// The options popup and what it leads to.

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/audio/AudioController.h"
#include "engine/ui/Text.h"
#include "framework/popup/LinkPopup.h"
#include "platform/Launcher.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/Url.h"
#include "support/LobbyTest.h"

namespace solvanta::test {
namespace {

using testing::EndsWith;
using testing::StartsWith;

// Each test begins in the lobby at level 5 with the options popup open.
class Options : public LobbyTest {
protected:
    // The setting comes before EnterLobby, so that the game already runs with the consent form
    // when the lobby is reached.
    void SetUp() override {
        options.settings["consent_required"] = "true";
        EnterLobby(5);
        Drive("tap Options \n expect OptionPopup");
    }

    // Gives the link opened last, or an empty string if there was none. The cast throws if the
    // launcher is not the recording one.
    static std::string LastLink() {
        const auto& opened = dynamic_cast<platform::RecordingLauncher&>(Service<platform::Launcher>()).opened;
        return opened.empty() ? "" : opened.back();
    }

    // Music comes first: (0, 1) means that the music is off and the effects are heard.
    static std::pair<float, float> MusicAndEffects() {
        return {AudioController::GetCategoryVolume("BGM"), AudioController::GetCategoryVolume("SFX")};
    }
};

TEST_F(Options, SoundSettingsSurviveARestart) {
    Drive("tap Music \n expect Music/Off");
    EXPECT_EQ(MusicAndEffects(), std::pair(0.f, 1.f));
    // Two for opening the popup and one for the tap on Music make 3.
    EXPECT_EQ(DataManager::StatisticInfo().GetSoundStateChangeCount(), 3) << "Opening counts as two.";

    Drive("restart \n lobby");
    EXPECT_EQ(MusicAndEffects(), std::pair(0.f, 1.f));
    EXPECT_FALSE(AudioController::IsPlaying("BGM_Title"));
    // Both switches are turned over, from music off and sounds on to the opposite, so the volumes
    // go from (0, 1) to (1, 0).
    Drive("tap Options \n expect Music/Off \n expect Sounds/On \n tap Music \n tap Sounds");

    Drive("restart \n expect Start");
    // The saved switches must be in force on the title screen, before any login.
    EXPECT_EQ(MusicAndEffects(), std::pair(1.f, 0.f));
}

TEST_F(Options, TheSwitchesAndWhatIsHeardHoldThroughARestartWithinTheRun) {
    Drive("tap Sounds \n expect Sounds/Off");
    // Connecting leads back to the title without ending the program, so the volumes must hold
    // while the game starts over.
    Drive("tap Connect \n tap TestLogin/Accept \n expect Start");
    EXPECT_EQ(MusicAndEffects(), std::pair(1.f, 0.f));
    Drive("login \n await-lobby");
    EXPECT_FALSE(DataManager::LocalOption().Option_SFX) << "The login reply keeps it.";
    EXPECT_EQ(MusicAndEffects(), std::pair(1.f, 0.f));
    Drive("tap Options \n expect Sounds/Off \n tap Sounds \n expect Sounds/On");

    // Whatever the mixer was left with, the title plays what the switches say.
    AudioController::SetCategoryVolume("SFX", 0);
    Drive("tap Disconnect \n expect Start");
    EXPECT_EQ(MusicAndEffects(), std::pair(1.f, 1.f));
}

TEST_F(Options, ConnectingAndDisconnectingRestartIntoTheRightAccount) {
    // Reads the id and the level afresh at each call, while own keeps the values from before the
    // first connection for the comparisons below.
    const auto account = [] {
        return std::pair(DataManager::GetCAUID(), DataManager::MyInfo().current_game_level);
    };
    const auto own = account();

    // The first user to connect takes the device's progress along.
    Drive("tap Connect \n tap TestLogin/Cancel \n tap Connect \n tap TestLogin/Accept \n expect Start");
    // The title offers the social login only while no user is connected.
    EXPECT_FALSE(Shows("SocialLogin"));
    Drive("lobby");
    EXPECT_EQ(account(), own);

    // Another one, from the title screen, has an account of their own.
    Drive("tap Options \n tap Disconnect");
    Service<platform::Preferences>().SetString("standin_social_user", "someone-else");
    Drive("tap SocialLogin \n tap TestLogin/Accept \n expect-gone SocialLogin \n login");
    EXPECT_NE(account().first, own.first);
    EXPECT_EQ(account().second, 1);

    // Disconnecting gives back the account of the device, with the id and level it had at the
    // start.
    Drive("restart \n lobby \n tap Options \n tap Disconnect \n login \n await-lobby");
    EXPECT_EQ(account(), own);
}

TEST_F(Options, LinksOpenOutsideTheGame) {
    Drive("tap Help");
    EXPECT_THAT(LastLink(), EndsWith("faq.html"));

    Drive("tap Support");
    // The link is compared in its escaped form, where %5B and %5D are the brackets, %3A the colon,
    // %20 a space and %0A a line break.
    EXPECT_THAT(LastLink(),
                StartsWith("mailto:support@solvanta.invalid?subject=%5BLorimesh%3ASolvanta%20Life%5D%20"
                           "Inquiry%20Mail&body=Please%20fill%20in%20here%0A"));
    // The end is unescaped first, so that the player's id and level can be compared as plain text.
    EXPECT_THAT(platform::UnescapeUrl(LastLink()),
                EndsWith("UID:" + DataManager::GetCAUID() + " \nEpisodeCode:10011 \nLevel:5 \nPC:0 \n\n\n"));

    Drive("popup ReviewPopup \n tap Rate \n expect-gone ReviewPopup");
    EXPECT_THAT(LastLink(), EndsWith("store.html"));
    EXPECT_TRUE(DataManager::StatisticInfo().clickedReviewButton);
    EXPECT_FALSE(Shows("LinkPopup"));
    Drive("tap OptionPopup/Quit \n expect-quit");
}

// Where no program takes a link, the game says so and shows where it leads; the popup it came from stays.
TEST_F(Options, ALinkThatNoProgramOpensIsShownWithItsAddress) {
    // The launcher now turns every link down, which makes the game fall back on its own popup.
    dynamic_cast<platform::RecordingLauncher&>(Service<platform::Launcher>()).refuses = true;
    const auto& settings = Service<platform::Settings>();
    // Each script is paired with the address from the settings. For Support that is the bare
    // mailbox, not the long mailto link with its subject and body.
    const std::pair<std::string, std::string> links[] = {
        {"tap Help", settings.Get("faq_url")},
        {"tap Support", settings.Get("support_mailbox")},
        {"tap Privacy \n tap Btn_CheckPP", settings.Get("privacy_url")},
        {"popup ReviewPopup \n tap Rate", settings.Get("store_page_url")},
    };
    for (const auto& [lines, address] : links) {
        SCOPED_TRACE(lines);
        Drive(lines + "\n expect LinkPopup/Address");
        EXPECT_EQ(FindOfType<LinkPopup>()->Self().Find("Address")->Get<Text>()->GetText(), address);
        Drive("tap LinkPopup/Ok \n expect-gone LinkPopup");
    }
    // After all four links the options popup must still be open.
    Drive("expect OptionPopup");
}

TEST_F(Options, ThePrivacyPanelReopensTheConsentForm) {
    Drive("tap Privacy \n tap Btn_CheckPP");
    EXPECT_THAT(LastLink(), EndsWith("privacy.html"));
    // The form is reached from the panel, and accepting it must leave the panel there to be
    // closed.
    Drive(
        "tap Btn_GDPR \n tap TestConsent/Accept \n tap ButtonClose \n tap-at 900 0 \n expect-gone "
        "PrivacyPolicyPopup");
    Drive("tap Privacy \n expect Btn_GDPR \n back \n expect-gone PrivacyPolicyPopup \n wait 1");
    EXPECT_TRUE(Shows("OptionPopup")) << "The back key takes only the panel away.";
}

}  // namespace
}  // namespace solvanta::test
