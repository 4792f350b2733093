#include "data/network/NetworkCore.h"

#include "data/DataManager.h"
#include "data/state/DefineValues.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "framework/popup/ErrorPopup.h"
#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneController.h"
#include "framework/text/LocalizationText.h"
#include "framework/ui/UILoadingBlocker.h"
#include "framework/util/GlobalFunctions.h"
#include "platform/RecordJson.h"

namespace solvanta::TWGFramework::Network {
namespace {

using namespace NetworkDefines;
using platform::HttpFailure;
using platform::HttpResponse;

constexpr int NotModified = 304;

const char* ToString(RequestState state) {
    constexpr const char* Names[] = {"Initial", "Queued",  "Processing",         "Finished",
                                     "Error",   "Aborted", "ConnectionTimedOut", "TimedOut"};
    return Names[static_cast<int>(state)];
}

bool HasSuccessStatus(const HttpResponse& response) {
    return response.Succeeded() || response.status == NotModified;
}

// A page from a proxy or a reply cut short has a success status too, but proves no delivery.
bool ReadReply(const NetEvent& ev, const std::string& body) {
    const std::optional<platform::Json> reply = platform::Json::Parse(body);
    return reply && reply->IsObject() && (!ev.readReply || ev.readReply(*reply));
}

std::optional<NetErrorMessage> ReadError(const HttpResponse& response) {
    NetErrorMessage unreadable{.result = true, .error = Enum_NetErrorCode::JsonParseFailed};
    if (response.failure != HttpFailure::None) return unreadable;
    if (response.body.empty()) return std::nullopt;
    if (HasSuccessStatus(response)) return unreadable;

    // A gateway may complain in JSON too. That is no verdict of the server's, and must not cost the request.
    const platform::Json body = platform::Json::Parse(response.body).value_or(platform::Json());
    if (!body.Has("result") && !body.Has("error")) return unreadable;
    return platform::FromJson<NetErrorMessage>(body).value_or(unreadable);
}

}  // namespace

void NetworkCore::EnqueueNetworkMessage(NetEvent ev) {
    ev.messageIdx = ev.isMustSend ? MustSendMessageIdx() : MessageIndex();
    const bool isMustSend = ev.isMustSend;
    sendMsgQ.push_back(std::move(ev));

    // Should the run end before the reply, the next one sends it again, and the server knows a repeat.
    if (isMustSend) SaveUnsentMessagesSoon();
}

void NetworkCore::UpdateNetwork() {
    if (TryFlushMustSendMsgQ() || sendMsgQ.empty()) return;
    if (sendMsgQ.front().isMustSend && !inFlight.empty()) return;
    NetEvent head = std::move(sendMsgQ.front());
    sendMsgQ.pop_front();
    SendToServer(std::move(head));
}

void NetworkCore::SendToServer(NetEvent ev) {
    if (GlobalFunctions::IsOffline()) {
        OnFailedSendMessage(RequestState::Aborted, std::move(ev));
    } else if (ev.isFromFailedCache || (!isSyncingOfflineData && mustSendMsgQ.empty())) {
        SendMessageToServer(std::move(ev));
    } else {
        OnFailedSendMessage(RequestState::Queued, std::move(ev));
    }
}

void NetworkCore::SendMessageToServer(NetEvent ev) {
    platform::HttpRequest request{.method = "POST",
                                  .url = NET_SERVER_ADDR() + ev.uri,
                                  .headers = {{"Content-Type", "application/json"}},
                                  .body = ev.Body(),
                                  .timeoutSeconds = NET_DEFAULT_TIMEOUT,
                                  .maxReplyBytes = NET_MAX_REPLY_BYTES};
    inFlight[++lastTicket] = std::move(ev);
    const Action<const HttpResponse&> onFinished{
        this, [this, ticket = lastTicket, startTime = Time::Now()](const HttpResponse& response) {
            Guarded([&] { OnRequestFinished(ticket, response, startTime); });
        }};
    Service<platform::Http>().Send(std::move(request), onFinished);
}

void NetworkCore::OnRequestFinished(int ticket, const HttpResponse& response, double startTime) {
    NetEvent ev = std::move(inFlight.extract(ticket).mapped());
    if (ev.messageType == Enum_NetMessageType::ping) return;
    if (HasSuccessStatus(response) && ReadReply(ev, response.body)) return OnSuccessSendMessage(ev);

    const RequestState state = LogFailure(ev, response);
    myLog.LogError("{} failed to recv message (delay:{:.3f})", ev.className, Time::Now() - startTime);
    ev.errorMessage = ReadError(response);
    OnFailedSendMessage(state, std::move(ev));
}

RequestState NetworkCore::LogFailure(const NetEvent& ev, const HttpResponse& response) const {
    const char* type = solvanta::ToString(ev.messageType);
    if (response.failure == HttpFailure::TimedOut) return RequestState::TimedOut;
    if (response.failure != HttpFailure::None) {
        myLog.LogError("{} : Error - {}", type, response.error.empty() ? "No Exception" : response.error);
        return RequestState::Error;
    }
    if (response.body.empty()) {
        myLog.LogError("Finished but response is null : {}", type);
    } else {
        constexpr size_t LoggedBytes = 1000;
        myLog.LogError("Error : {}, {}, {}", response.error, response.body.substr(0, LoggedBytes),
                       response.status);
    }
    return RequestState::Finished;
}

void NetworkCore::OnSuccessSendMessage(const NetEvent& ev) {
    continuousSendFailCount = 0;
    if (ev.isFromFailedCache) RemoveFromTheMustSendMsgQ(ev.messageIdx);
    if (ev.onSuccess) ev.onSuccess();

    // The records take in the reply before the files forget the request. A crash in between only sends it
    // again, as a repeat.
    if (ev.isMustSend && !ev.isFromFailedCache) {
        DataManager::SaveProgress();
        ForgetSaved(ev.messageIdx);
    }
}

void NetworkCore::OnFailedSendMessage(RequestState state, NetEvent ev) {
    myLog.LogError("OnFailedSendMessage : {}, {}", ToString(state), ev.className);
    if (EndsInFatalError(ev)) return;

    AddFailCount();
    if (ev.isFromFailedCache) {
        isSyncingOfflineData = false;
        return;
    }

    const bool isOffline = GlobalFunctions::IsOffline();
    if (!isOffline && IsNeedToRetry(state, ev)) {
        myLog.LogError("try to send message again : {}", ev.retryCount);
        return SendToServer(std::move(ev));
    }

    // Cached, and saved, before the fallback runs and its effect is saved, so that whatever that does and
    // whenever the run ends, the request is not lost.
    const std::function<void()> fallback = ev.onFailed;
    const int index = ev.messageIdx;
    const bool isCached = ev.IfNeedSetAsMustSend();
    if (isCached) {
        EnqueueFailedMessage(std::move(ev));
        if (!savedIndices.contains(index)) SaveUnsentMessagesSoon();
    }
    if (fallback) Guarded(fallback);
    if (isCached) DataManager::SaveProgress();
    if (!isOffline) myLog.LogError("send message failed idx : {}", index);
}

// Acts on the server's verdict, if there is one. A hopeless request from the cache is dropped quietly.
bool NetworkCore::EndsInFatalError(const NetEvent& ev) {
    if (!ev.errorMessage) return false;
    const NetErrorMessage& error = *ev.errorMessage;
    const bool isHopeless = !CheckErrorCode(error.error);
    if (!isHopeless && error.result) return false;

    if (isHopeless && !ev.isFromFailedCache) {
        ForgetSaved(ev.messageIdx);
    } else {
        myLog.LogError("메시지 버림: {} {}", static_cast<int>(error.error), error.error_name);
        RemoveFromTheMustSendMsgQ(ev.messageIdx);
        if (isHopeless) return false;
    }
    DoFitalErrorAction(error);
    return true;
}

// True unless the code is fatal.
bool NetworkCore::CheckErrorCode(Enum_NetErrorCode errorCode) {
    if (errorCode == Enum_NetErrorCode::AccountLost) TellOfLostAccount();
    if (errorCode == Enum_NetErrorCode::UnauthorizedError) {
        // A device that lost its id is a stranger to its own account, and is told so.
        if (DefineValues::IsDeviceIDLost()) DefineValues::OweDeviceIDLossNotice();
        // The record may be all that is left of the progress that the server refuses, so the restart keeps it
        // under another name rather than deleting it.
        DataManager::SetUserInfoAside();
        SceneController::ResetAndRestartGame();
    }
    return errorCode != Enum_NetErrorCode::QuennetError && errorCode != Enum_NetErrorCode::FatalError;
}

void NetworkCore::DoFitalErrorAction(const NetErrorMessage& errorMessage) {
    if (const auto blocker = FindOfType<UILoadingBlocker>()) blocker->CloseLoadingBlocker();
    const std::string message =
        fmt::format("Fatal error: {} {}", static_cast<int>(errorMessage.error), errorMessage.error_name);
    myLog.LogError(message);
    // The restart has begun already, and the title tells the player in words.
    if (errorMessage.error == Enum_NetErrorCode::UnauthorizedError &&
        (DefineValues::IsDeviceIDLost() || DataManager::IsSetAsideNoticeOwed()))
        return;
    PopupManager::ClearAll();
    PopupManager::ShowPopup<ErrorPopup>(Popups().ErrorPopup)
        ->SetErrorMessage(message, &SceneController::ResetAndRestartGame);
}

// Every request of this device will meet the same answer, so the player is told once a run, and plays on
// with what it holds.
void NetworkCore::TellOfLostAccount() {
    struct Told {
        bool isTold = false;
    };
    if (std::exchange(RunState<Told>().isTold, true)) return;
    myLog.LogError("The server has lost the account {}", DataManager::GetCAUID());
    PopupManager::ShowPopup<ErrorPopup>(Popups().ErrorPopup, {.showAfterActiveIsClosed = true})
        ->SetErrorMessage(LocalizationText::GetText("Login_ServerLostAccount"));
}

bool NetworkCore::IsNeedToRetry(RequestState state, NetEvent& ev) const {
    switch (state) {
        case RequestState::Queued:
        case RequestState::Finished:
        case RequestState::Aborted: return false;
        case RequestState::Error:
        case RequestState::ConnectionTimedOut:
        case RequestState::TimedOut:
            if (ev.retryCount >= NET_DefaultRetryCount) return false;
            ++ev.retryCount;
            return true;
        default:
            myLog.LogError("!!! important !!! IsNeedToRetry error : {}, {}", ToString(state), ev.className);
            return false;
    }
}

bool NetworkCore::IsServerNotResponding() const {
    return continuousSendFailCount > NET_CONTINUS_FAIL_COUNT_MAX;
}

// Sends nothing: it is the gate that spaces out attempts on a server that does not respond.
bool NetworkCore::SendPing() {
    constexpr double IntervalSeconds = 5;
    if (Time::Now() - lastPingSent < IntervalSeconds) return false;
    lastPingSent = Time::Now();
    return true;
}

}  // namespace solvanta::TWGFramework::Network
