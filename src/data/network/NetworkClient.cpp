#include "data/network/NetworkClient.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/util/GlobalFunctions.h"
#include "platform/MobileAnalytics.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta::TWGFramework::Network {

void NetworkClient::OnCreate() {
    ProcessUnsentMessages();
    InitMobileAnalytics();
}

void NetworkClient::OnAppFocus(bool focused) {
    if (!focused) SaveUnsentMessagesToFile();
}

void NetworkClient::OnAppQuit() {
    Singleton::OnAppQuit();
    SaveUnsentMessagesToFile();
}

void NetworkClient::StartNetworkThread() {
    if (!pump.IsRunning()) pump = StartRoutine(CoUpdateNetworkMessage());
}

Routine NetworkClient::CoUpdateNetworkMessage() {
    constexpr double IntervalSeconds = 0.01;
    for (;;) {
        Guarded([this] { networkCore.UpdateNetwork(); });
        co_await Seconds(IntervalSeconds);
    }
}

void NetworkClient::ProcessUnsentMessages() {
    if (networkCore.InitMustSendQueueData(MustSendQueueData::Load()) == 0) return;

    // A run may have ended between taking the new account's id and putting it on the requests. Asking for an
    // id again would be answered with "restart", and cost the offline play.
    if (networkCore.FirstCachedLacksAccount() && !DataManager::GetCAUID().empty())
        networkCore.UpdateCA_UIDForUnsentMessages(DataManager::GetCAUID());
    syncingOfflineData = true;
    StartRoutine(networkCore.FirstCachedLacksAccount() ? FirstOfflinePlayCheck() : CoSyncOfflineMessages());
}

// The login is held until the authorisation has ended either way. Otherwise the pump would start a second
// one, be told that the account exists, and discard the offline play.
Routine NetworkClient::FirstOfflinePlayCheck() {
    networkCore.AuthoriseDevice({this, &NetworkClient::OnFirstAccountId});
    while (networkCore.IsSyncingOfflineData()) co_await NextFrame();

    if (networkCore.FirstCachedLacksAccount()) {
        syncingOfflineData = false;
    } else {
        StartRoutine(CoSyncOfflineMessages());
    }
}

void NetworkClient::OnFirstAccountId(const std::string& answer) {
    Log::Error("new ca_uid = " + answer);
    if (answer.empty() || answer == NetworkCore::RestartAnswer) {
        networkCore.ClearUnsentMessages();
    } else {
        networkCore.UpdateCA_UIDForUnsentMessages(answer);
    }
}

Routine NetworkClient::CoSyncOfflineMessages() {
    constexpr int FailuresToGiveUp = 3;
    while (networkCore.GetFailedMsgQSize() > 0 && networkCore.ContinuousSendFailCount() < FailuresToGiveUp &&
           !GlobalFunctions::IsOffline()) {
        networkCore.TryFlushMustSendMsgQ();
        co_await NextFrame();
    }
    syncingOfflineData = false;
}

void NetworkClient::InitMobileAnalytics() {
    auto* analytics = Engine::Current().Services().Find<platform::MobileAnalytics>();
    if (!analytics) return;
    analytics->CheckDependencies([](bool isAvailable, const std::string& status) {
        if (!isAvailable) return Log::Error("Mobile analytics is not available : " + status);
        AppEventManager::MobileAnalyticsInitialized() = true;
        Log::Info("Mobile analytics is ready");
    });
}

}  // namespace solvanta::TWGFramework::Network
