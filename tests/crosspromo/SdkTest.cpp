/*
 * Checks the promotion SDK from the start of its session to the closing of an ad, by the order of
 * its callbacks and of its requests. The usual path is StartSdk, a load, a show and then time
 * passing through Wait or Drive. Taking the events or requests empties their record, so what a
 * check expects depends on the takes before it. Faults scripted on the network replace the
 * server's replies, and a Speaker replaces the audio device so that tests can read how much sound
 * was handed over.
 */
#include <cstring>
#include <random>

#include "crosspromo/SdkFixture.h"
#include "crosspromo/sdk/debug/DebugToolView.h"
#include "crosspromo/sdk/resources/CrossPromotionResources.h"
#include "crosspromo/sdk/utils/DeviceDetectingUtils.h"
#include "data/content/ContentLimits.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "platform/Audio.h"
#include "platform/Launcher.h"
#include "platform/Texture.h"
#include "standin/server/MemoryHttp.h"
#include "standin/server/Server.h"
#include "support/Memory.h"
#include "support/Pictures.h"

namespace solvanta::test {
namespace {

using namespace Halvex::CrossPromotion;
using platform::Json;
using Fault = standin::MemoryHttp::Fault;
using Loss = standin::MemoryHttp::Loss;

// Plays nothing and does not count down: samplesLeft changes only when a soundtrack is started or
// stopped. SecondsLeft is therefore the length of the sound last handed over, such as 5 s when an
// 8 s video resumes after 3 s, and 0 once it is stopped.
struct Speaker : platform::Audio {
    size_t samplesLeft = 0;
    bool muted = false;

    void PlaySoundtrack(std::span<const int16_t> samples) override { samplesLeft = samples.size(); }
    void SetSoundtrackMuted(bool mute) override { muted = mute; }
    void StopSoundtrack() override { samplesLeft = 0; }
    double SecondsLeft() const {
        // The samples of all channels are counted together, hence the division by the channels
        // too. The cast comes first, so that fractions of a second survive.
        return static_cast<double>(samplesLeft) / SoundtrackRate / SoundtrackChannels;
    }
};

class PromotionSdk : public SdkFixture {
protected:
    PromotionSdk() {
        // Set in the constructor because GoogleTest runs it before SetUp, where the game is
        // launched. The speaker is shared, so the test still holds the object that the game plays
        // through.
        options.adjustServices = [this](platform::Services& services) {
            services.Add(std::shared_ptr<platform::Audio>(speaker));
        };
    }

    void Load(AdType format) {
        Sdk::Load(format);
        Settle();
    }

    // Needs a started SDK. The records are emptied after the show, so the load, the impression and
    // their events are gone and a test sees only how the ad goes on.
    void ShowServedAd(const std::string& changes) {
        ServeAd(changes);
        Load(AdType::Interstitial);
        Sdk::Show(AdType::Interstitial);
        TakeEvents();
        TakeRequests();
    }

    static size_t CachedFiles() {
        return Service<platform::Files>().List(Core::CrossPromotionResources::GetCacheFolderPath()).size();
    }

    std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
};

TEST_F(PromotionSdk, FailedSessionsNameTheirCauseAndCanBeRetriedWithTheFirstKey) {
    const std::pair<Fault, std::string> cases[] = {
        {{.loss = Loss::Request}, "NetworkError"},
        {{.status = 500}, "NetworkError"},
        {{.status = 200}, "NetworkResultEmpty"},
        {{.garble = true}, "NetworkResultException"},
        {{.status = 200, .body = R"({"data": {"banner_placement_ratio": "all"}})"}, "NetworkResultException"},
    };
    for (const auto& [fault, error] : cases) {
        Network().Script(fault);
        Sdk::Initialize(Key(), false);
        // This call comes while the first is still under way and must add nothing, so one error
        // per case is expected and not two.
        Sdk::Initialize(Key(), false);
        Wait(11);
        EXPECT_EQ(TakeEvents(), Lines{error});
        EXPECT_FALSE(Sdk::IsInitialized());
    }
    // Neither the other key nor the changed flag takes effect: the session succeeds, and no
    // request goes to a "/test/" address. The arguments of the first call stay in force through
    // the failures.
    Sdk::Initialize("another key", true);
    Settle();
    EXPECT_EQ(TakeEvents(), Lines{"initialized"});
    EXPECT_EQ(Network().Log("/test/").size(), 0);
}

TEST_F(PromotionSdk, FallsBackWithoutRatiosOrAnAd) {
    // The session takes 2 s and then brings nothing. The banner loads and falls back before
    // "initialized", which shows that loading does not wait for the session. Afterwards the
    // banner, now without ratios, and the reward, which was not loaded, fall back as well, and no
    // impression is sent.
    Network().Script({.match = "/session", .delaySeconds = 2, .status = 200, .body = "null"});
    Sdk::Initialize(Key(), false);
    Load(AdType::Banner);
    Sdk::Show(AdType::Banner);
    Wait(2);
    Sdk::Show(AdType::Banner);
    Sdk::Show(AdType::Reward);
    EXPECT_EQ(TakeEvents(), (Lines{"Banner loaded", "Banner fallback", "initialized", "Banner fallback",
                                   "Reward fallback"}));
    EXPECT_EQ(Network().Log("/impression").size(), 0);
}

TEST_F(PromotionSdk, APictureIsReportedInOrderAndASkipCountsAsWatched) {
    StartSdk();
    // The repeated load comes while the first is under way, and the repeated show while the ad is
    // up. The single "request" and the single "impression" expected below show that both repeats
    // are ignored.
    Sdk::Load(AdType::Interstitial);
    Load(AdType::Interstitial);
    Sdk::Show(AdType::Interstitial);
    Sdk::Show(AdType::Interstitial);
    Wait(4.8);
    EXPECT_FALSE(FindObject("InterstitialAd/Skip"));
    // Counted from the middle of a 1920 x 1080 screen, the tap is at 0.5 + 480 / 1920 = 0.75
    // across and 0.5 - 270 / 1080 = 0.25 up, the ratios that the click must report. The long wait
    // after the skip would bring out a late "finish" request.
    Drive("tap-at 480 -270 \n tap InterstitialAd/Skip \n wait 20");

    const Json click = Json::Parse(Network().Log("/click").at(0).request.body).value();
    Lines keys;
    for (const auto& member : click.Members()) keys.push_back(member.key);
    EXPECT_EQ(keys, (Lines{"device_model", "os_version", "app_version", "sdk_version", "screen_width",
                           "screen_height", "timezone_offset_minutes", "key", "user_id", "ad_id", "params"}));
    // The whole text has to match. The dots at both ends stand for the braces, which a regular
    // expression would otherwise read as a repeat count.
    EXPECT_THAT(
        click["params"].Dump(),
        testing::MatchesRegex(
            R"(."playback_time":"4\.[0-9]{1,2}","screen_rx":"0.75","screen_ry":"0.25","media_rx":"0.75","media_ry":"0.25".)"));
    EXPECT_EQ(Network().Log("/postback/").at(0).request.body, "{}");
    // "201/" is the impression postback, which goes out before the SDK's own "impression". A skip
    // is reported as "skip" with no "finish", though the game still gets its "finished" event.
    EXPECT_EQ(TakeRequests(),
              (Lines{"request", "pufflewick-banner.png", "loaded", "201/", "impression", "click", "skip"}));
    EXPECT_EQ(dynamic_cast<platform::RecordingLauncher&>(Service<platform::Launcher>()).opened.size(), 1);

    // Closing starts the next load by itself, hence the second "loaded" without a call to Load.
    Drive("tap InterstitialAd/Close \n wait 0.5");
    EXPECT_EQ(TakeEvents(), (Lines{"Interstitial loaded", "Interstitial finished", "Interstitial closed",
                                   "Interstitial loaded"}));
    EXPECT_EQ(CachedFiles(), 1);
    // Shows that requests are being logged at all; without it, the absence of the key on the next
    // line would prove little.
    EXPECT_GT(CountLogged("Get URl"), 0);
    EXPECT_EQ(CountLogged(Key()), 0);
}

TEST_F(PromotionSdk, AVideoPlaysWithItsSoundAndRestsWithoutTheFocus) {
    StartSdk();
    Load(AdType::Reward);
    // A loaded video that is not yet shown must not be set going by the return of the focus.
    Drive("focus off \n focus on \n wait 1");
    const Ref<VideoPlayer> player = FindOfType<VideoPlayer>();
    EXPECT_EQ(player->Position(), 0);

    Sdk::Show(AdType::Reward);
    EXPECT_NEAR(speaker->SecondsLeft(), 8, 0.1);
    // Without the focus the sound is stopped and the position stays at 3 s, although 30 s pass. On
    // return the soundtrack is handed over again from that point: 8 - 3 = 5 s.
    Drive("wait 3 \n focus off \n wait 30");
    EXPECT_NEAR(player->Position(), 3, 0.2);
    EXPECT_EQ(speaker->SecondsLeft(), 0);
    Drive("focus on");
    EXPECT_NEAR(speaker->SecondsLeft(), 5, 0.2);
    Drive("tap RewardAd/Sound");
    EXPECT_TRUE(speaker->muted);
    EXPECT_EQ(TakeEvents(), Lines{"Reward loaded"});

    Drive("expect RewardAd/Close 5.5 \n wait 1");
    EXPECT_EQ(TakeEvents(), Lines{"Reward finished"});
    EXPECT_EQ(TakeRequests(),
              (Lines{"request", "pufflewick-trailer.mp4", "loaded", "301/", "impression", "finish"}));
}

// The decoder reads a video as it plays, so the file's size is checked before it is handed over.
TEST_F(PromotionSdk, AKeptVideoLongerThanAnyIsRemovedUnopened) {
    StartSdk();
    const platform::Path kept =
        platform::Path(Core::CrossPromotionResources::GetCacheFolderPath()) / "pufflewick-trailer.mp4";
    // The kept file has the name that the reward video is stored under, so the load comes upon it.
    // It is written empty and then extended, which spares the test a gigabyte in memory.
    Service<platform::Files>().Write(kept, "");
    std::filesystem::resize_file(kept, Gigabyte);
    Load(AdType::Reward);
    EXPECT_EQ(TakeEvents(), Lines{"Reward NoAdResource"});
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_EQ(CountLogged("pufflewick-trailer.mp4 is refused"), 1);
}

TEST_F(PromotionSdk, AnAdShownWithoutTheFocusWaitsForIt) {
    StartSdk();
    Load(AdType::Reward);
    Drive("focus off");
    Sdk::Show(AdType::Reward);
    // More than twice the video's 8 s, so a video running unseen would have finished and shown up
    // in the events.
    Wait(20);
    EXPECT_EQ(FindOfType<VideoPlayer>()->Position(), 0);
    EXPECT_EQ(TakeEvents(), Lines{"Reward loaded"});

    // Closed while paused, it must not leave the next one paused.
    Sdk::Close(AdType::Reward);
    Drive("focus on \n wait 1");
    Sdk::Show(AdType::Reward);
    // The 8 s video has to run through for this button to appear within 9 s, so the second show is
    // really playing.
    Drive("expect RewardAd/Close 9");
}

TEST_F(PromotionSdk, APictureThatIsNotSkippedEndsAfterFifteenSeconds) {
    StartSdk();
    ShowServedAd(R"({"skippable_after": 5, "impression_postback": null})");
    Wait(14.5);
    EXPECT_TRUE(FindObject("InterstitialAd/Skip"));
    // At 14.5 s nothing is reported yet. The end has to come within the next second, and it takes
    // the Skip button away.
    EXPECT_EQ(TakeRequests(), Lines{});
    Drive("expect InterstitialAd/Close 1");
    EXPECT_FALSE(FindObject("InterstitialAd/Skip"));
    EXPECT_EQ(TakeRequests(), Lines{"finish"});
}

TEST_F(PromotionSdk, ALongAdCountsAsWatchedOnceAfterHalfAMinute) {
    StartSdk();
    // The ad may be skipped only after 40 s, yet it counts as watched at 30 s. The closing button
    // comes later: 30.5 s have passed by then, and the 10 s allowed below reach just beyond 40.
    // That end must not report a second time.
    ShowServedAd(R"({"skippable_after": 40})");
    Wait(29.5);
    EXPECT_EQ(TakeEvents(), Lines{});
    Wait(1);
    EXPECT_EQ(TakeEvents(), Lines{"Interstitial finished"});
    EXPECT_FALSE(FindObject("InterstitialAd/Close"));
    Drive("expect InterstitialAd/Close 10 \n wait 1");
    EXPECT_EQ(TakeEvents(), Lines{});
    EXPECT_EQ(TakeRequests(), Lines{"finish"});
}

TEST_F(PromotionSdk, ABannerRefreshesUntilItIsClosed) {
    StartSdk();
    Load(AdType::Banner);
    Sdk::Show(AdType::Banner);
    // Long enough for one refresh and too short for two. The refresh is a complete new round, from
    // the request to the impression, with an ad of its own.
    Wait(11);
    EXPECT_EQ(TakeRequests(),
              (Lines{"request", "pufflewick-strip-sky.png", "loaded", "101/", "impression", "request",
                     "pufflewick-strip-dusk.png", "loaded", "102/", "impression"}));
    EXPECT_TRUE(Sdk::IsShowing(AdType::Banner));

    Sdk::Close(AdType::Banner);
    Wait(30);
    EXPECT_EQ(TakeRequests(), Lines{});
    EXPECT_EQ(TakeEvents(), (Lines{"Banner loaded", "Banner finished", "Banner loaded", "Banner finished",
                                   "Banner closed"}));
}

TEST_F(PromotionSdk, ABannerThatItsListenerClosesStaysAway) {
    StartSdk();
    Load(AdType::Banner);
    // The banner is closed from inside the SDK's own notification, before the show has come to
    // rest. The refresh seen after 11 s in the test above must then not happen.
    Core::CrossPromotionCallbacks::Get().OnBannerDisplayFinishedEvent.Add(
        [](const AdInfo&) { Sdk::Close(AdType::Banner); });
    Sdk::Show(AdType::Banner);
    Wait(11);
    EXPECT_EQ(TakeEvents(), (Lines{"Banner loaded", "Banner finished", "Banner closed"}));
}

TEST_F(PromotionSdk, AFailedAdRequestNamesItsCauseAndFreesTheFormat) {
    // Null data and a null ad both mean that there is no ad, while a reply with two ads, for the
    // banner as well as the reward, is an exception. Nothing is reset between the cases, so a load
    // can name its cause only if the failure before it released the format.
    const std::pair<Fault, std::string> cases[] = {
        {{.loss = Loss::Reply}, "NetworkError"},
        {{.status = 503}, "NetworkError"},
        {{.status = 200}, "NetworkResultEmpty"},
        {{.garble = true}, "NetworkResultException"},
        {{.status = 200, .body = R"({"data": null})"}, "NoAdData"},
        {{.status = 200, .body = R"({"data": {"reward": null}})"}, "NoAdData"},
        {{.status = 200,
          .body = R"({"data": {"banner": {"resource_url": "a"}, "reward": {"resource_url": "b"}}})"},
         "NetworkResultException"},
    };
    StartSdk();
    for (const auto& [fault, error] : cases) {
        Network().Script(fault);
        Sdk::Load(AdType::Reward);
        Wait(11);
        EXPECT_EQ(TakeEvents(), Lines{"Reward " + error}) << fault.body;
    }
}

TEST_F(PromotionSdk, APlaylistCannotPlayAnotherFile) {
    StartSdk();
    Load(AdType::Reward);  // Puts the file that the list names into the cache.
    // The body is a playlist in FFmpeg's concat format, which is recognised by its first line and
    // not by the file's ending. Were it followed, the interstitial would play the reward's cached
    // video; instead its preparation has to run out of time.
    Network().Script({.match = "/list.mp4",
                      .status = 200,
                      .body = "ffconcat version 1.0\nfile pufflewick-trailer.mp4\nduration 8\n"});
    ServeAd(R"({"resource_type": "video", "resource_url": "/web/list.mp4"})");
    Sdk::Load(AdType::Interstitial);
    Wait(11);
    EXPECT_EQ(TakeEvents(), (Lines{"Reward loaded", "Interstitial TimeOutVideoPrepare"}));
}

TEST_F(PromotionSdk, ABadCreativeEndsInItsErrorAndTheNextLoadStartsAfresh) {
    struct Case {
        std::string ad, error;
        // Zero times means that the download is left to the server, for the cases whose fault lies
        // in the ad itself.
        Fault download{.times = 0};
    };
    // The first six spoil the download, the next three the ad's fields, and the following five the
    // address: with no file name, with ".." as the name, with a zero character in it, or not on
    // the web. A garbled video is noticed only when the player fails to get ready, hence the
    // different error.
    const Case cases[] = {
        {"{}", "NetworkError", {.loss = Loss::Reply}},
        {"{}", "NetworkError", {.status = 404, .body = "<html>"}},
        {"{}", "NoAdResource", {.status = 200, .body = "<html>"}},
        {"{}", "NoAdResource", {.garble = true}},
        {"{}", "NoAdResource", {.status = 200, .body = PngHeaderOnly(30000, 30000)}},
        {"{}", "NoAdResource", {.status = 200, .body = InflatingPng(500, 500, 64 << 20)}},
        {R"({"placement_type": "Interstitial"})", "NoAdData"},
        {R"({"resource_url": "", "landing_destination": ""})", "NoAdData"},
        {R"({"resource_type": "poem"})", "NotSupportResource"},
        {R"({"resource_url": ""})", "NoAdResource"},
        {R"({"resource_url": "/web/"})", "NoAdResource"},
        {R"({"resource_url": "/web/.."})", "NoAdResource"},
        {R"({"resource_url": "/web/a\u0000b"})", "NoAdResource"},
        {R"({"resource_url": "file:///etc/passwd"})", "NoAdResource"},
        {R"({"resource_type": "video", "resource_url": "/web/pufflewick-trailer.mp4"})",
         "TimeOutVideoPrepare",
         {.garble = true}},
    };
    StartSdk();
    // Taken as a copy, since the match is filled in below while the cases are constant.
    for (Case each : cases) {
        SCOPED_TRACE(each.ad + each.download.body);
        // Checked at the start of a case, so it covers what the one before left behind: a refused
        // creative must not stay in the cache.
        EXPECT_EQ(CachedFiles(), 0);
        each.download.match = "/web/";
        Network().Script(each.download);
        ServeAd(each.ad);
        Sdk::Load(AdType::Interstitial);
        Wait(11);
        EXPECT_EQ(TakeEvents(), Lines{"Interstitial " + each.error});
    }
    EXPECT_EQ(Network().Log("/loaded").size(), 0);
    EXPECT_EQ(CountLogged("the promotion creative: it has 30000 x 30000 pixels"), 1);
    EXPECT_EQ(CountLogged("inflate to more than 500 x 500"), 1);
    Load(AdType::Interstitial);
    EXPECT_TRUE(Sdk::IsLoaded(AdType::Interstitial));
}

TEST_F(PromotionSdk, CreativesLongerThanAPlainReplyAreLoaded) {
    constexpr int Side = 800;  // Noise at this size takes over 2 MB as a PNG, within the creative's pixels.
    const std::string picture = Service<platform::Images>().EncodePng(Noise(Side, Side));

    // A box of the type "free" is padding that the video's readers pass over.
    constexpr uint32_t PaddingBytes = 3 << 19;
    std::string video =
        Server()
            .Handle({.url = std::string(standin::MemoryHttp::Address) + "/web/pufflewick-trailer.mp4"})
            .body;
    // The box begins with its size as four bytes, highest first: 1572864 is 0x00180000, written as
    // 00 18 00 00.
    for (int shift = 24; shift >= 0; shift -= 8) video += static_cast<char>(PaddingBytes >> shift & 0xff);
    // The size in a box counts its own 8 bytes of header, hence the 8 taken off. The append is
    // carried out before the argument of resize is worked out, so video.size() already includes
    // the header here, and the video grows by exactly PaddingBytes.
    video.append("free").resize(video.size() + PaddingBytes - 8, '\0');
    // If the default limit is ever raised past these sizes, the test would show nothing, so it
    // stops here instead.
    ASSERT_GT(picture.size(), platform::HttpRequest::DefaultMaxReplyBytes);
    ASSERT_GT(video.size(), platform::HttpRequest::DefaultMaxReplyBytes);

    StartSdk();
    Network().Script({.match = "/web/large.png", .status = 200, .body = picture});
    ServeAd(R"({"resource_url": "/web/large.png"})");
    Load(AdType::Interstitial);
    Network().Script({.match = "/web/pufflewick-trailer.mp4", .status = 200, .body = video});
    Load(AdType::Reward);
    EXPECT_EQ(TakeEvents(), (Lines{"Interstitial loaded", "Reward loaded"}));
    EXPECT_EQ(CachedFiles(), 2);
}

// A kept creative is read with the limit that its download took, so one longer than other pictures may be
// is shown and kept, not dropped to be downloaded again at every load.
TEST_F(PromotionSdk, ACreativeIsReadBackWithTheLimitOfItsDownload) {
    constexpr int Side = 1400;  // Noise at this size takes 5.9 MB as a PNG.
    const std::string picture = Service<platform::Images>().EncodePng(Noise(Side, Side));
    ASSERT_GT(picture.size(), ContentLimits::MaxPictureBytes);
    StartSdk();
    Network().Script({.match = "/web/large.png", .status = 200, .body = picture});
    ServeAd(R"({"resource_url": "/web/large.png"})");
    Load(AdType::Interstitial);
    EXPECT_EQ(TakeEvents(), Lines{"Interstitial loaded"});
    EXPECT_EQ(CachedFiles(), 1);
}

// A skip jumps to the end of the video at rest, whose decoder may take a few frames to reach the last
// picture.
TEST_F(PromotionSdk, ASkippedVideoEndsOnTheSamePictureAsOneWatchedToTheEnd) {
    // Returns a copy of the pixels, which outlasts the closing of the ad they were drawn for.
    const auto picture = [](const char* frame) {
        return FindObject(frame)->Get<SpriteRenderer>()->sprite->texture->Pixels().pixels;
    };
    StartSdk();
    Load(AdType::Reward);
    Sdk::Show(AdType::Reward);
    Drive("expect RewardAd/Close 9");
    const std::vector<platform::Pixel> watched = picture("RewardAd/Frame");
    Drive("tap RewardAd/Close");

    ShowServedAd(
        R"({"resource_type": "video", "resource_url": "/web/pufflewick-trailer.mp4", "skippable_after": 1})");
    Drive("tap InterstitialAd/Skip \n wait 0.5");
    const std::vector<platform::Pixel> skipped = picture("InterstitialAd/Frame");
    // Has to stop the test on a difference, because memcmp below reads watched.size() pixels from
    // both.
    ASSERT_EQ(skipped.size(), watched.size());
    EXPECT_EQ(std::memcmp(skipped.data(), watched.data(), watched.size() * sizeof(platform::Pixel)), 0);
}

TEST_F(PromotionSdk, AVideoBannerFallsBackAfterItsImpression) {
    StartSdk();
    ServeAd(R"({"placement_type": "banner", "resource_type": "video"})");
    Load(AdType::Banner);
    Sdk::Show(AdType::Banner);
    // The type is not looked at until the show: the load succeeds, the impression is sent, and
    // only then does the banner fall back.
    EXPECT_EQ(TakeEvents(), (Lines{"Banner loaded", "Banner fallback"}));
    EXPECT_EQ(TakeRequests().back(), "impression");
}

TEST_F(PromotionSdk, OnlyWebAddressesAreCalledOrOpened) {
    StartSdk();
    ServeAd(
        R"({"impression_postback": "ftp://example.org/a", "landing_destination": "mailto:a@example.org"})");
    Load(AdType::Interstitial);
    TakeRequests();
    Sdk::Show(AdType::Interstitial);
    Drive("tap-at 0 0");
    // The SDK's own reports still go out. Missing from the list is the postback to the ftp
    // address, and the launcher was not given the mail address.
    EXPECT_EQ(TakeRequests(), (Lines{"impression", "click"}));
    EXPECT_TRUE(dynamic_cast<platform::RecordingLauncher&>(Service<platform::Launcher>()).opened.empty());
}

TEST_F(PromotionSdk, TheDebuggerCanDiscardItsInstanceAtAnyMoment) {
    Drive("scene CrossPromotionDebugger \n expect-text Front/State State: SDK Initialized");
    const auto debugger = FindOfType<Debug::DebugToolView>();
    const std::string key = Key();
    // The debugger puts its state on the screen, and the key must not be part of any text there.
    for (const Ref<Text>& text : FindAllOfType<Text>()) EXPECT_EQ(text->GetText().find(key), key.npos);
    TakeEvents();

    // With the session, the requests, the downloads and the video's preparation under way, in turn.
    for (int frames = 0; frames < 6; ++frames) {
        for (const AdType format : AdFormats) debugger->Controller().Load(format);
        for (int frame = 0; frame < frames; ++frame) Driver().Step();
        for (const AdType format : AdFormats) debugger->Controller().Show(format);
        debugger->ResetCrossPromotion(frames % 2 == 0);
    }
    // Gives the discarded instances time to finish what they had begun. A callback, a loaded ad or
    // a sound that turned up now would come from one of them.
    Wait(20);
    EXPECT_EQ(TakeEvents(), Lines{});
    EXPECT_FALSE(debugger->Controller().IsLoaded(AdType::Reward));
    EXPECT_EQ(speaker->SecondsLeft(), 0);

    // The fault hits one session, so the state first shows the failure and the button for
    // initializing then succeeds.
    Network().Script({.match = "/session", .status = 503});
    Drive(
        "tap UseTest \n expect-text Front/State State: SDK Initialize failed \n tap Front/Initialize \n"
        "tap OpenReward \n tap RewardPage/Load \n tap RewardPage/Show \n expect RewardAd/Sound");
}

TEST(PromotionDevice, TabletsAreLargeAndNotTooLong) {
    using DeviceDetectingUtils::IsTablet;
    // The diagonal in inches and the ratio of the sides decide. The first has 2264 / 224 = 10.1
    // inches at 1.6 to 1. The second has 2236 / 319 = 7.0 inches, but at 2 to 1 it is too long.
    // The third has 2203 / 440 = 5.0 inches and is too small.
    EXPECT_TRUE(IsTablet({.width = 1920, .height = 1200, .dpi = 224}));
    EXPECT_FALSE(IsTablet({.width = 1000, .height = 2000, .dpi = 319}));
    EXPECT_FALSE(IsTablet({.width = 1080, .height = 1920, .dpi = 440}));
}

}  // namespace
}  // namespace solvanta::test
