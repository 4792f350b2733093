/*
 * Runs developer scenes and helpers through scripted taps, waits and network switches, and judges
 * them by logged lines and by the requests the in-memory network recorded. The last two cases call
 * their classes directly and start no stage.
 */
#include <gmock/gmock.h>

#include <regex>

#include "framework/dev/DebugX.h"
#include "framework/dev/ScreenCaptureAndSend.h"
#include "lobby/dev/MultiScaleCamera.h"
#include "services/analytics/AnalyticsManager.h"
#include "standin/server/MemoryHttp.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

using DeveloperTools = StageTest;

TEST_F(DeveloperTools, AScreenshotIsUploadedOrItsFailureLogged) {
    Object::Create("Uploader")->Add<ScreenCaptureAndSend>();
    Drive("tap Capture \n wait 0.2");
    EXPECT_EQ(CountLogged("Finished Uploading Screenshot"), 1);
    // The form fields must lie within the first 400 characters, in this order.
    EXPECT_THAT(Network().Log("level_screenshot_upload.php").at(0).request.body.substr(0, 400),
                testing::ContainsRegex("\"level\"\\s+2\\s.*\\sdevelopment\\s.*\\sqxr\\s"));

    Drive("network off \n tap Capture \n wait 0.2");
    EXPECT_EQ(CountLogged("Could not connect"), 1);
    EXPECT_EQ(CountLogged("재시도"), 2);
}

// The levels whose pictures reached the tool server, in the order they came.
std::vector<int> UploadedLevels(const standin::MemoryHttp& network) {
    static const std::regex level{"name=\"level\"\\s+(\\d+)"};
    std::vector<int> levels;
    for (const auto& exchange : network.Log("level_screenshot_upload.php")) {
        std::smatch found;
        // Attempts that got no answer or a failed one are recorded too, and must not count as
        // uploaded.
        if (exchange.response && exchange.response->Succeeded() &&
            std::regex_search(exchange.request.body, found, level))
            levels.push_back(std::stoi(found[1]));
    }
    return levels;
}

TEST_F(DeveloperTools, TheCaptureSceneUploadsTheLevelsInTurnAndTriesAFailedOneAgain) {
    Drive("scene LevelCapture \n tap CaptureLevels \n wait 2.5");
    EXPECT_EQ(CountLogged("TryCaptureLevel:1"), 1);
    EXPECT_EQ(UploadedLevels(Network()), (std::vector{1, 2}));

    // Level 3 fails while the network is off and is then sent once, neither skipped nor repeated.
    Drive("network off \n wait 3 \n network on \n wait 1.5");
    EXPECT_GE(CountLogged("Could not connect"), 2);
    EXPECT_EQ(UploadedLevels(Network()), (std::vector{1, 2, 3}));
    EXPECT_EQ(CountLogged("Finished Uploading Screenshot"), 3);
}

TEST_F(DeveloperTools, OnlyTheStackTraceIsWritten) {
    DebugX::Log("unheard");
    DebugX::LogStackTrace();
    EXPECT_EQ(CountLogged("unheard"), 0);
    EXPECT_EQ(CountLogged(std::string(36, '-')), 2);
    EXPECT_GT(CountLogged("\n"), 2);
}

TEST_F(DeveloperTools, TheAnalyticsSceneSendsNothingWithoutAConfiguration) {
    Drive("scene AnalyticsTest \n tap StartTest \n wait 5");
    EXPECT_EQ(CountLogged("Config file is not loaded properly"), 4);
    EXPECT_TRUE(Network().Log("/analytics").empty());
}

// The number serves to make distinct types, since the manager's typed calls pick a service by its
// type.
template <int Kind>
struct CountingService : Halvex::Analytics::IAnalyticsService {
    int calls = 0;

    void Initialize() override { ++calls; }
    void LogEvent(const std::string&, const platform::Json&) override { ++calls; }
    void LogIAPEvent(const std::string&, const platform::Json&, const platform::Product&, bool) override {
        ++calls;
    }
};

TEST(AnalyticsDispatcher, ReachesEveryServiceOrTheOneNamed) {
    const auto first = std::make_shared<CountingService<1>>();
    const auto second = std::make_shared<CountingService<2>>();
    Halvex::Analytics::AnalyticsManager manager;
    manager.RegisterService(first);
    manager.RegisterService(second);
    EXPECT_THROW(manager.RegisterService(first), std::invalid_argument);

    manager.LogEvent("all", {});
    manager.LogIAPEvent<CountingService<2>>("one", {}, {}, false);
    // No service of this type is registered, and the call passes quietly. So first counts one
    // call, and second counts two, the shared event and its own.
    manager.Initialize<CountingService<3>>();
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 2);
}

TEST(MultiScaleCameras, FitAPortraitDesignToALongerScreen) {
    using enum MultiScaleCamera::ScalePolicy;
    const auto sizeOf = [](MultiScaleCamera&& camera, MultiScaleCamera::ScalePolicy policy) {
        camera.desiredWidth = 720;
        camera.desiredHeight = 1280;
        camera.scalePolicy = policy;
        // The size is half the visible height in hundreds of design units. Fixing the width of 720
        // on a screen of 1080 by 2340 shows 1560 in height, so 7.8. NO_BORDER keeps the height of
        // 1280, so 6.4, and the sides are cut, while the other camera class keeps the full width
        // under the same policy.
        return camera.Fit(1080.f / 2340).value().orthographicSize;
    };
    EXPECT_NEAR(sizeOf(MultiScaleCamera(), FIXED_WIDTH), 7.8, 0.01);
    EXPECT_NEAR(sizeOf(MultiScaleCamera(), NO_BORDER), 6.4, 0.01);
    EXPECT_NEAR(sizeOf(MultiScaleCameraZezuVirur(), NO_BORDER), 7.8, 0.01);
}

}  // namespace
}  // namespace solvanta::test
