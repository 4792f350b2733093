#include "services/social/SDKInitializer.h"

#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "engine/core/Log.h"
#include "platform/Social.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta {

Ref<SDKInitializer> SDKInitializer::Instance() {
    return RunState<Ref<SDKInitializer>>();
}

void SDKInitializer::CreateSDKInitializer() {
    auto& instance = RunState<Ref<SDKInitializer>>();
    if (instance) return;
    instance = FindOfType<SDKInitializer>();
    if (!instance) instance = Object::Create("_SDKInitializer")->Add<SDKInitializer>();
    instance->Init();
}

void SDKInitializer::Init() {
    Self().KeepAcrossScenes();
    FacebookSDKInit();
}

void SDKInitializer::FacebookSDKInit() {
    auto& social = Service<platform::Social>();
    social.Initialize(Action<>(this, &SDKInitializer::OnInitComplete), [](bool /*isGameShown*/) {});
    Log::Info("FB.Init() called with " + social.AppId());
}

void SDKInitializer::OnInitComplete() {
    Log::Info("Success - Check log for details");
    if (AppEventManager::IsFirstPlay()) StartRoutine(CoSendAppEvent());
    AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL("00. App Launched");
}

Routine SDKInitializer::CoSendAppEvent() {
    constexpr int Interval = 5;
    for (int time = 0;; time += Interval) {
        AppEventManager::AppEvent_FIRST_SESSION_TIME(time);
        co_await Seconds(Interval);
    }
}

// As a child of this object it outlasts scene switches too.
void SDKInitializer::CheckAndCreateTrackerCallbacks() {
    constexpr char Name[] = "AppsFlyerTrackerCallbacks";
    if (!FindObject(Name)) Object::Create(Name, Self());
}

SOLVANTA_COMPONENT(SDKInitializer);

}  // namespace solvanta
