#include "services/analytics/HalvexAnalyticsTest.h"

#include "engine/assets/Binder.h"

namespace solvanta::Halvex::Analytics {

void AnalyticsTestPersistentManagerComponent::OnCreate() {
    Self().KeepAcrossScenes();
    ManagerSystemComponent::OnCreate();
}

void AnalyticsTestPersistentManagerComponent::DeclareManagers() {
    // The run's one routine host: a second in the scene would destroy itself if the game had made the first.
    Util::CoroutineManager& host = *Util::CoroutineManager::Instance();
    const auto client = std::make_shared<HalvexAnalyticsManager>(
        std::make_shared<AssetManagement::ResourcesAssetManager>(host),
        std::make_shared<HalvexAnalyticsLocalBackUp>(), host,
        std::make_shared<UserId::UserInformation>("TestUser", DefineValues::DeviceUniqueID()));

    // The host belongs to its object, so the locator gets a pointer that owns nothing.
    RegisterInstance(std::shared_ptr<Util::ICoroutineManager>(&host, [](auto*) {}));
    RegisterInstance<IHalvexAnalyticsManager>(client);
}

void HalvexAnalyticsTest::Bind(Binder& bind) {
    bind.Handler("StartTest", &HalvexAnalyticsTest::StartTest);
}

void HalvexAnalyticsTest::StartTest() {
    _analyticsManager = Manager::Instance().Get<IHalvexAnalyticsManager>();
    if (!_analyticsManager) return;
    _analyticsManager->Initialize();
    StartRoutine(LogTestEvents());
}

Routine HalvexAnalyticsTest::LogTestEvents() {
    using Params = std::vector<EventParam>;
    co_await Seconds(1);
    _analyticsManager->LogEvent("level_start", Params{EventParam("Param1", "LvStart")});
    co_await Seconds(1.5);
    _analyticsManager->LogEvent("level_clear",
                                Params{EventParam("ClearType", "Best"), EventParam("Score", 10000)});
    _analyticsManager->LogEvent("purchase", Params{EventParam("Item1", 3.99)});
    co_await Seconds(1.5);
}

SOLVANTA_COMPONENT(AnalyticsTestPersistentManagerComponent);
SOLVANTA_COMPONENT(HalvexAnalyticsTest);

}  // namespace solvanta::Halvex::Analytics
