// Owns the transport: runs its pump, replays what an earlier run could not deliver, and saves what this one
// has not. It has started by the time that Instance returns.
#pragma once

#include "data/network/NetworkCore.h"
#include "framework/core/Singleton.h"

namespace solvanta::TWGFramework::Network {

class NetworkClient : public Singleton<NetworkClient> {
public:
    NetworkCore& Core() { return networkCore; }

    // True while the start-up replay runs. The login waits for it to end.
    bool IsSyncingOfflineData() const { return syncingOfflineData; }

    // Nothing leaves the queue before this is called. Calling it again does nothing.
    void StartNetworkThread();

    void SendToServer(NetEvent ev) { networkCore.EnqueueNetworkMessage(std::move(ev)); }
    void SendToServerImmidiately(NetEvent ev) { networkCore.SendToServer(std::move(ev)); }
    bool SaveUnsentMessagesToFile() { return networkCore.SaveUnsentMessagesToFile(); }

private:
    void OnCreate() override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

    void ProcessUnsentMessages();
    Routine FirstOfflinePlayCheck();
    void OnFirstAccountId(const std::string& answer);
    Routine CoSyncOfflineMessages();
    Routine CoUpdateNetworkMessage();
    void InitMobileAnalytics();

    NetworkCore networkCore;
    RoutineHandle pump;
    bool syncingOfflineData = false;
};

}  // namespace solvanta::TWGFramework::Network

namespace solvanta {
using TWGFramework::Network::NetworkClient;
}
