// The must-send cache of NetworkCore.
#include "data/network/NetworkCore.h"
#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "engine/core/Log.h"
#include "framework/scene/SceneController.h"
#include "framework/util/GlobalFunctions.h"
#include "platform/Preferences.h"
#include "services/analytics/HalvexAnalyticsManagerWrapper.h"

namespace solvanta::TWGFramework::Network {
namespace {

using NetworkDefines::NET_StartIndex;

// The server takes a cached request with the number and body of one that it has had for a repeat, so a run
// that finds no request left must not number from the start again.
constexpr const char* LastMustSendIndexKey = "LastMustSendIndex";

// Far more than the requests made between two writes of the preferences.
constexpr int NumbersSkippedAfterDamage = 1000;

platform::Preferences& Preferences() {
    return Service<platform::Preferences>();
}

}  // namespace

void NetworkCore::EnqueueFailedMessage(NetEvent ev) {
    ev.errorMessage.reset();
    mustSendMsgQ.try_emplace(ev.messageIdx, std::move(ev));
}

void NetworkCore::RemoveFromTheMustSendMsgQ(int idx) {
    if (!mustSendMsgQ.erase(idx)) Log::Error(fmt::format("mustSendMsgQ does not contains {}", idx));
    isSyncingOfflineData = false;
    ForgetSaved(idx);
}

// Keeps a crash from replaying a request that is done with.
void NetworkCore::ForgetSaved(int idx) {
    if (savedIndices.contains(idx)) SaveUnsentMessagesSoon();
}

bool NetworkCore::FirstCachedLacksAccount() const {
    return !mustSendMsgQ.empty() && mustSendMsgQ.begin()->second.ca_uid.empty();
}

bool NetworkCore::TryFlushMustSendMsgQ() {
    if (mustSendMsgQ.empty() || isSyncingOfflineData || GlobalFunctions::IsOffline()) return false;
    if (IsServerNotResponding() && !SendPing()) return false;

    const NetEvent& first = mustSendMsgQ.begin()->second;
    if (first.messageIdx == NET_StartIndex + 1 && first.ca_uid.empty()) {
        AuthoriseDevice({this, &NetworkCore::OnGetNewCAUID});
    } else {
        isSyncingOfflineData = true;
        SendToServer(first);
    }
    return true;
}

void NetworkCore::AuthoriseDevice(Action<const std::string&> onAnswer) {
    isSyncingOfflineData = true;
    NetworkMessageFunctions::Net_AuthDevice(std::move(onAnswer));
}

void NetworkCore::OnGetNewCAUID(const std::string& ca_uid) {
    if (ca_uid == RestartAnswer) {
        ClearUnsentMessages();
        return SceneController::ResetAndRestartGame();
    }
    if (!ca_uid.empty()) UpdateCA_UIDForUnsentMessages(ca_uid);
    Analytics::HalvexAnalyticsManagerWrapper::Instance()->Init();
}

// The player takes the id too. Should no login follow, later requests would otherwise lack it again, and be
// thrown away as those of a stranger to the account that now exists.
void NetworkCore::UpdateCA_UIDForUnsentMessages(const std::string& cauid) {
    DataManager::AdoptNewAccount(cauid);
    for (auto& [index, request] : mustSendMsgQ) request.ca_uid = cauid;
    for (NetEvent& request : sendMsgQ) {
        if (request.ca_uid.empty()) request.ca_uid = cauid;
    }
    SaveUnsentMessagesToFile();
}

// What is thrown away here is play from before the game had an account id. The stored number starts over with
// the counter, so that the first request made again without an id still asks for one.
void NetworkCore::ClearUnsentMessages() {
    mustSendMsgQ.clear();
    indexer = NET_StartIndex;
    SaveUnsentMessagesToFile();
}

int NetworkCore::InitMustSendQueueData(const MustSendQueueData& files) {
    MustSendQueueData::Contents contents = files.Read();
    mustSendMsgQ = std::move(contents.queue);
    unreadRequests = std::move(contents.unread);
    indexerWritten = Preferences().GetInt(LastMustSendIndexKey, NET_StartIndex);
    indexer = std::max(NET_StartIndex, *indexerWritten);
    // Damaged preferences may hold an older number than was given, or none. Without an account there is no
    // earlier request to be taken for, and the first must still ask for one.
    if (!Preferences().Damage().empty() && !DataManager::GetCAUID().empty())
        indexer += NumbersSkippedAfterDamage;
    for (const auto& [index, request] : mustSendMsgQ) {
        savedIndices.insert(index);
        indexer = std::max(indexer, index);
    }
    // Until what was read is written again, the disk holds only the last good copy.
    if (contents.isDamaged) {
        MustSendQueueData::SetAsideDamaged();
        SaveUnsentMessagesSoon();
    }
    return GetFailedMsgQSize();
}

void NetworkCore::StoreIndexerSoon() {
    indexerWritten.reset();
    Preferences().SetInt(LastMustSendIndexKey, indexer);
    Preferences().SaveSoon();
}

// A write left to the background may not have been made yet, and the files written now would overtake it.
void NetworkCore::StoreIndexerNow() {
    if (indexer == indexerWritten) return;
    Preferences().SetInt(LastMustSendIndexKey, indexer);
    if (Preferences().Save()) indexerWritten = indexer;
}

MustSendQueue NetworkCore::GetUnsentQueueData() const {
    MustSendQueue unsent = mustSendMsgQ;
    const auto addCopy = [&unsent](NetEvent copy) {
        if (copy.IfNeedSetAsMustSend()) unsent.try_emplace(copy.messageIdx, std::move(copy));
    };
    for (const auto& [ticket, request] : inFlight) addCopy(request);
    for (const NetEvent& request : sendMsgQ) addCopy(request);
    return unsent;
}

bool NetworkCore::SaveUnsentMessagesToFile() {
    StoreIndexerNow();
    return TakeUnsentForSaving().Save();
}

void NetworkCore::SaveUnsentMessagesSoon() {
    StoreIndexerSoon();
    TakeUnsentForSaving().SaveSoon();
}

MustSendQueueData NetworkCore::TakeUnsentForSaving() {
    const MustSendQueue unsent = GetUnsentQueueData();
    savedIndices.clear();
    for (const auto& [index, request] : unsent) savedIndices.insert(index);
    return MustSendQueueData::GetJSonString(unsent, unreadRequests);
}

}  // namespace solvanta::TWGFramework::Network
