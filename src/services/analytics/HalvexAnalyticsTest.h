// The two components of the scene AnalyticsTest, which tries out the maker's own analytics client.
#pragma once

#include "services/analytics/HalvexAnalyticsManager.h"
#include "services/core/ManagerSystemComponent.h"

namespace solvanta::Halvex::Analytics {

// Offers a client for the user "TestUser". It loads no configuration, so events are dropped until someone
// gives it one.
class AnalyticsTestPersistentManagerComponent : public Manager::ManagerSystemComponent {
private:
    void OnCreate() override;
    void DeclareManagers() override;
};

class HalvexAnalyticsTest : public Component {
public:
    void Bind(Binder& bind) override;
    void StartTest();

private:
    Routine LogTestEvents();

    std::shared_ptr<IHalvexAnalyticsManager> _analyticsManager;
};

}  // namespace solvanta::Halvex::Analytics
