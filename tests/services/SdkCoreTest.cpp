/*
 * Checks the building blocks under the services: the manager locator, the event bus, resource
 * loading, the advertising id, timelines and canvas scaling. Where order matters, the objects
 * under test append to one shared text, and a single comparison then covers order, count and
 * absence. Work that runs over frames gets a short wait before the check, while the bus and the
 * advertising id have to answer within the call.
 */
#include <gmock/gmock.h>

#include "services/analytics/HalvexAnalyticsConfig.h"
#include "services/core/GameEventManager.h"
#include "services/core/ManagerSystemComponent.h"
#include "services/core/ResourcesAssetManager.h"
#include "services/core/ScreenUtils.h"
#include "services/core/TimelineManager.h"
#include "services/device/AdvertisementIdentifier.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

using namespace Halvex;
using SdkCore = StageTest;

// The letter makes each probe a type of its own, which the locator needs because it finds managers
// by type. It also marks the probe's entries in the trace.
template <char Letter>
struct Probe : IInitializable, IDisposable {
    explicit Probe(std::string* trace) : trace(trace) { Note("made"); }
    void Initialize() override { Note("started"); }
    void Dispose() override { Note("disposed"); }
    void Note(const char* what) { *trace += std::string(1, Letter) + " " + what + ", "; }

    // Not owned. The text has to outlive the host, as the probes still write to it when they are
    // disposed.
    std::string* trace;
};

struct Host : Manager::ManagerSystemComponent {
    explicit Host(std::string* trace) : trace(trace) {}
    // Two probes share the IDisposable interface, one made at once and one lazy, so a request by
    // interface can show which of them answers. The third is known by its own type alone.
    void DeclareManagers() override {
        Register<Probe<'a'>, IDisposable>(trace);
        Register<Probe<'c'>, IDisposable>(trace).SetLazy(true);
        Register<Probe<'b'>>(trace).SetLazy(true);
    }

    std::string* trace;
};

TEST_F(SdkCore, TheLocatorMakesEachManagerOnceAndALazyOneLate) {
    std::string trace;
    const Ref<Object> host = Object::Create("Host");
    host->Add<Host>(&trace);
    Wait(0.1);
    EXPECT_TRUE(dynamic_cast<Probe<'a'>*>(Manager::Instance().Get<IDisposable>().get()));
    // Asking twice must give the same object, and the trace accordingly holds "b made" once.
    EXPECT_EQ(Manager::Instance().Get<Probe<'b'>>(), Manager::Instance().Get<Probe<'b'>>());
    host->DestroyImmediately();
    // The probe c is missing because nobody needed it: a, already made, answered for the
    // interface. The probe b has no "started", since no frame passes between its making and the
    // end of the host.
    EXPECT_EQ(trace, "a made, a started, b made, a disposed, b disposed, ");
    EXPECT_FALSE(Manager::Instance().Get<IDisposable>());
}

TEST_F(SdkCore, AHandlerRegisteredAgainMovesToTheEnd) {
    std::string trace;
    using Event = GameEvent::ShowBannerEvent;
    const Action<const Event&> first = Always([&](const Event&) { trace += "1"; });
    const Action<const Event&> second = Always([&](const Event&) { trace += "2"; });
    GameEvent::GameEventManager bus;
    // The second registration of the first handler moves it behind the other one, so the event
    // runs 2 and then 1. After the second is removed only 1 is added, which makes 211. The hide
    // event has another type and reaches neither.
    for (const auto& handler : {first, second, first}) bus.RegisterEvent(handler);
    bus.Fire(GameEvent::HideBannerEvent());
    bus.Fire(Event());
    bus.UnregisterEvent(second);
    bus.Fire(Event());
    EXPECT_EQ(trace, "211");
}

TEST_F(SdkCore, AMissingResourceCompletesWithNothing) {
    using Config = Halvex::Analytics::HalvexAnalyticsConfig;
    std::vector<int> found;
    // The loader is a temporary and is gone before the wait begins, so a load still running then
    // can lean only on the coroutine manager passed in.
    AssetManagement::ResourcesAssetManager(*Util::CoroutineManager::Instance())
        .LoadAsset<Config>("Nothing", {}, Always([&](std::optional<Config> config) {
                               found.push_back(config.has_value());
                           }));
    Wait(0.1);
    EXPECT_THAT(found, ::testing::ElementsAre(false));
    EXPECT_EQ(CountLogged("[ResourcesAssetManager] Failed to load"), 1);
}

TEST_F(SdkCore, TheAdvertisingIdQueryAnswersWithoutAPlatform) {
    std::string error;
    Util::AdvertisingId::RequestAdvertisingId(
        Always([&](const std::string&, bool isEnabled, const std::string& message) {
            EXPECT_FALSE(isEnabled);
            error = message;
        }));
    // Checked without a wait, so the answer must come inside the call. If it never came, the text
    // would still be empty and fail here.
    EXPECT_NE(error, "");
}

TEST_F(SdkCore, PrintingATimelineEndsIt) {
    Util::TimelineManager timelines;
    Wait(0.1);
    timelines.StartTimeline("load", {"boot"});
    Wait(0.5);
    timelines.PrintTimelineByTags({"boot"});
    // Printing by tag leaves the timeline running, unlike printing by name.
    EXPECT_TRUE(timelines.IsRunning("load"));
    timelines.PrintTimeline("load");
    // In milliseconds, with 20 to spare for the length of a frame. The time can still be read
    // after printing, and an unknown name gives -1, which no real time can be.
    EXPECT_NEAR(timelines.GetElapsedTime("load"), 500, 20);
    EXPECT_EQ(timelines.GetElapsedTime("other"), -1);
}

TEST(CanvasUtils, ScalesByMode) {
    using namespace Util::CanvasUtils;
    // Both sides give 1.5 here (1080/720 and 1920/1280), so the blend does too. In the next two
    // cases the width gives 1.5 and the height 1: Expand takes the smaller, Shrink the larger, and
    // the 0.5 plays no part.
    EXPECT_FLOAT_EQ(GetScaleFactor(1080, 1920, {720, 1280}, 0.5f, ScreenMatchMode::MatchWidthOrHeight), 1.5f);
    EXPECT_FLOAT_EQ(GetScaleFactor(1080, 1920, {720, 1920}, 0.5f, ScreenMatchMode::Expand), 1);
    EXPECT_FLOAT_EQ(GetScaleFactor(1080, 1920, {720, 1920}, 0.5f, ScreenMatchMode::Shrink), 1.5f);
}

}  // namespace
}  // namespace solvanta::test
