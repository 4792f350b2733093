/*
 * Drives the promotion from its info request, through the stored banner and icon, to the popup,
 * the launcher and the reported events. The tests start the game first and then call Request,
 * whose half-second wait lets the answer and the pictures arrive before IsReady is asked. Replies
 * scripted on the network take the place of the server's own, so they are set before Request.
 */
#include "crosspromo/TW_CrossPromotionBase.h"
#include "framework/popup/DefaultPopup.h"
#include "framework/scene/SceneController.h"
#include "platform/Images.h"
#include "platform/Launcher.h"
#include "platform/Settings.h"
#include "services/ServicesFixture.h"
#include "support/Pictures.h"

namespace solvanta::test {
namespace {

using Promotion = TW_CrossPromotionBase;
using enum TW_CrossPromotion::CrossPromotionType;

class LivePromotion : public ServicesTest {
protected:
    static const std::vector<std::string>& Opened() {
        return Sdk<platform::RecordingLauncher, platform::Launcher>().opened;
    }

    void Request() {
        Promotion::Instance()->RequestCrossPromotionInfo(Service<platform::Settings>().Get("common_api_url"),
                                                         "zq", "get_xpm_info");
        Wait(0.5);
    }
};

TEST_F(LivePromotion, LeadsFromTheIconToTheStorePage) {
    Start();
    DataManager::UserInfo().is_new = false;
    EXPECT_FALSE(Promotion::IsReady(LobbyIcon));
    Request();
    EXPECT_FALSE(Promotion::IsReady(FailLobby));
    EXPECT_TRUE(Promotion::IsReady(LifeZero));
    // This type was ready on the line before, so the additional value of 4 is by itself enough to
    // turn it off.
    Promotion::UpdateAdditionalConditionValue(LifeZero, 4);
    EXPECT_FALSE(Promotion::IsReady(LifeZero));

    Drive(
        "show crosspromo/Icon \n tap CrossPromotionIcon \n expect Banner \n tap Open \n expect-gone "
        "CrossPromotionPopup");
    EXPECT_THAT(Opened(), ElementsAre(::testing::EndsWith("?from=solvanta&adgroup=ZQ&creative=banner")));
    EXPECT_THAT(Sent("CROSS_PROMOTION"), ElementsAre("Impression", "Click"));
}

TEST_F(LivePromotion, GivesUpAfterTenSecondsWithoutHoldingUpTheGame) {
    StartOnline();
    // The answer is delayed by 60 s, beyond the waits here, so the logged error can come only from
    // the client's own time limit. The waits of 0.5, 1 and 8 s make 9.5 s with nothing logged, and
    // 1.5 s more make 11 s with one entry, so the limit lies in between.
    Network().Script({.match = "api.php", .delaySeconds = 60, .status = 200, .body = "{}"});
    Request();
    bool answered = false;
    Send::Net_CheckVersion(Always([&](const auto&) { answered = true; }));
    Wait(1);
    EXPECT_TRUE(answered);

    Wait(8);
    EXPECT_EQ(CountLogged("request error : 1"), 0);
    Wait(1.5);
    EXPECT_EQ(CountLogged("request error : 1"), 1);
    for (const auto type : {LobbyIcon, LifeZero, FailLobby}) EXPECT_FALSE(Promotion::IsReady(type));
}

TEST_F(LivePromotion, OutlastsARestartOfTheGame) {
    StartOnline();
    Request();
    // Taken before the restart to be compared with Instance afterwards. Readiness is then checked
    // without a second Request, so the earlier answer must have lasted too.
    const Ref<Promotion> promotion = Promotion::Instance();
    SceneController::ResetAndRestartGame();
    Drive("expect-scene _1_Login");
    EXPECT_EQ(Promotion::Instance(), promotion);
    EXPECT_TRUE(Promotion::IsReady(LifeZero));
}

TEST_F(LivePromotion, SparesANewPlayersFirstLobby) {
    Start();
    Request();
    DataManager::UserInfo().is_new = true;
    DataManager::IsFirstLobbyOnThisSession() = true;
    Drive("show crosspromo/Icon \n wait 0.2");
    EXPECT_FALSE(FindObject("CrossPromotionIcon"));
}

TEST_F(LivePromotion, KeepsTheOldPictureWhenTheNewOneIsNoneOrCannotBeSaved) {
    Start();
    // The two pictures fail in different ways: the banner's reply is not a picture, and the icon's
    // file cannot be written. Both types asked about stay unready, and the banner saved earlier is
    // not overwritten.
    PutSaved(Promotion::BannerImageFileName, "old");
    Network().Script({.match = "banner.png", .status = 200, .body = "<html>"});
    BlockFile(Promotion::IconImageFileName);
    Request();
    EXPECT_FALSE(Promotion::IsReady(LifeZero));
    EXPECT_FALSE(Promotion::IsReady(LobbyIcon));
    EXPECT_EQ(Saved(Promotion::BannerImageFileName), "old");
}

// The banner is kept as our own PNG of what came, which takes more than a photograph did as a JPEG, and is
// read back with the limit that its download took.
TEST_F(LivePromotion, ABannerReadsBackAsItsDownloadTookIt) {
    constexpr int Side = 1400;
    Start();
    const std::string photograph = Service<platform::Images>().EncodeJpeg(Noise(Side, Side));
    Network().Script({.match = "banner.png", .status = 200, .body = photograph});
    Request();
    ASSERT_TRUE(Promotion::IsReady(LifeZero));
    EXPECT_GT(Saved(Promotion::BannerImageFileName).size(), 2 * photograph.size());
    EXPECT_EQ(Promotion::LoadTexture(Promotion::BannerImageFileName).Size(), Vec2(Side, Side));
}

TEST_F(LivePromotion, NeitherFetchesNorOpensWhatIsNoWebAddress) {
    Start();
    Network().Script(
        {.match = "api.php", .status = 200, .body = R"({"success": true, "data": {"show_life_zero_on": 1,
        "url": "file:///bin/sh", "banner_image": "file:///etc/passwd", "icon_image": ""}})"});
    Request();
    // The one exchange is the info request itself, so neither the file address nor the empty icon
    // address was tried.
    EXPECT_EQ(Network().Log().size(), 1);

    Promotion::ShowPopup();
    Drive("expect Backing \n tap CrossPromotionPopup/Ok \n expect-gone CrossPromotionPopup");
    EXPECT_THAT(Opened(), IsEmpty());
}

}  // namespace
}  // namespace solvanta::test
