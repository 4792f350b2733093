// Numbers requests, sends them, and decides what a failure means.
//
// A must-send request that fails runs its sender's fallback once and then waits in the cache. While the
// cache holds anything, every new request fails at once, so the server gets must-send ones strictly in order.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>

#include "data/network/MustSendQueueData.h"
#include "engine/core/Action.h"
#include "framework/log/TLog.h"
#include "platform/Http.h"

namespace solvanta::TWGFramework::Network {

// How a request ended. The transport's own refusals are Queued (behind the cache) and Aborted (offline).
enum class RequestState {
    Initial,
    Queued,
    Processing,
    Finished,
    Error,
    Aborted,
    ConnectionTimedOut,
    TimedOut
};

class NetworkCore : public Tracked {
public:
    // The device authorisation's answer when the server already has an account for this device.
    static constexpr const char* RestartAnswer = "restart";

    void EnqueueNetworkMessage(NetEvent ev);

    // One pass of the pump: at most one request leaves.
    void UpdateNetwork();

    // Sends or refuses now, outside the queue.
    void SendToServer(NetEvent ev);

    int ContinuousSendFailCount() const { return continuousSendFailCount; }
    bool IsServerNotResponding() const;

    // Nothing waits and nothing is on its way.
    bool IsIdle() const { return sendMsgQ.empty() && inFlight.empty() && mustSendMsgQ.empty(); }

    // The must-send cache.

    // True when it sent the first request, or asked for the account id that the first request lacks.
    bool TryFlushMustSendMsgQ();
    bool IsSyncingOfflineData() const { return isSyncingOfflineData; }
    int GetFailedMsgQSize() const { return static_cast<int>(mustSendMsgQ.size()); }
    bool FirstCachedLacksAccount() const;

    // Holds back the cache until the server has answered; the answer is called only when it does.
    void AuthoriseDevice(Action<const std::string&> onAnswer);

    // Puts a new account's id on the player and on every cached request.
    void UpdateCA_UIDForUnsentMessages(const std::string& cauid);
    void ClearUnsentMessages();

    // Returns the number of requests that an earlier run has left.
    int InitMustSendQueueData(const MustSendQueueData& files);

    // Writes the cache, and copies of the must-send requests that still wait or are on their way. Those go on
    // undisturbed.
    bool SaveUnsentMessagesToFile();
    // The same in the background.
    void SaveUnsentMessagesSoon();

private:
    int MustSendMessageIdx() { return ++indexer; }
    int MessageIndex() { return ++messageIndex; }
    void AddFailCount() { ++continuousSendFailCount; }

    void SendMessageToServer(NetEvent ev);
    void OnRequestFinished(int ticket, const platform::HttpResponse& response, double startTime);
    RequestState LogFailure(const NetEvent& ev, const platform::HttpResponse& response) const;
    void OnSuccessSendMessage(const NetEvent& ev);
    void OnFailedSendMessage(RequestState state, NetEvent ev);
    bool EndsInFatalError(const NetEvent& ev);
    bool CheckErrorCode(Enum_NetErrorCode errorCode);
    void DoFitalErrorAction(const NetErrorMessage& errorMessage);
    void TellOfLostAccount();
    bool IsNeedToRetry(RequestState state, NetEvent& ev) const;
    bool SendPing();

    // The last number given is kept from one run to the next, and reaches the disk before any file that may
    // hold its request. A crash can then give a number again only to a request that was lost with it.
    void StoreIndexerSoon();
    void StoreIndexerNow();

    MustSendQueue GetUnsentQueueData() const;
    MustSendQueueData TakeUnsentForSaving();
    void EnqueueFailedMessage(NetEvent ev);
    void RemoveFromTheMustSendMsgQ(int idx);
    void ForgetSaved(int idx);
    void OnGetNewCAUID(const std::string& ca_uid);

    TLog myLog{"NetCore", true};
    int indexer = NetworkDefines::NET_StartIndex;
    // What the last store at once has put on the disk; nothing once a later store was left to the background.
    std::optional<int> indexerWritten = NetworkDefines::NET_StartIndex;
    int messageIndex = 0;
    std::deque<NetEvent> sendMsgQ;
    std::map<int, NetEvent> inFlight;  // By ticket, as indices may repeat.
    int lastTicket = 0;
    int continuousSendFailCount = 0;
    double lastPingSent = 0;

    MustSendQueue mustSendMsgQ;
    std::set<int> savedIndices;                 // What the files hold.
    std::vector<UnreadRequest> unreadRequests;  // Kept in the files, never sent.
    bool isSyncingOfflineData = false;  // A cached request, or the device authorisation, is on its way.
};

}  // namespace solvanta::TWGFramework::Network
