/*
 * Queues events, saves the queue after each change and sends the front entry until it is accepted
 * or rejected for good. Loading a configuration starts everything: it restores the saved queue,
 * begins sending and adds the one-time registered event. After that, LogEvent leads through
 * SendEvent to SendEventData, and OnAnswer either removes the front entry and sends the next or
 * waits and tries the same one again. One flag keeps a single request under way, which is what
 * lets OnAnswer know which entry was answered.
 */
#include "services/analytics/HalvexAnalyticsManager.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "platform/Preferences.h"
#include "services/core/Log.h"
#include "services/core/WebRequestUtil.h"

namespace solvanta::Halvex::Analytics {
namespace {

using platform::Json;
using Util::Log;

constexpr std::string_view RegisteredEventRecordDataKey = "halvex_app_event_registered_event";

// The endpoint objects to the event itself, and would again. Keeping it would block the queue for good.
bool IsRejectedForGood(int status) {
    return status == 400 || status == 413 || status == 422;
}

}  // namespace

HalvexAnalyticsManager::HalvexAnalyticsManager(
    std::shared_ptr<AssetManagement::IAssetManager> assetManager,
    std::shared_ptr<IHalvexAnalyticsLocalBackUp> analyticsLocalBackUp,
    Util::ICoroutineManager& coroutineManager, std::shared_ptr<UserId::IUserInformation> userInformation)
    : _assetManager(std::move(assetManager)),
      _analyticsLocalBackUp(std::move(analyticsLocalBackUp)),
      _coroutineManager(coroutineManager),
      _userInformation(std::move(userInformation)) {}

// The callback runs last, even without a usable configuration, so what it logs is queued behind
// the restored events.
void HalvexAnalyticsManager::LoadConfigImmediately(const std::string& configFileName,
                                                   Action<> loadedCallback) {
    SetUpConfig(HalvexAnalyticsConfig::FromResource(
        AssetManagement::ResourcesAssetManager::LoadImmediately(configFileName)));
    loadedCallback();
}

void HalvexAnalyticsManager::LoadConfig(const std::string& configFileName, Action<> loadedCallback) {
    const auto onLoaded = [this, loadedCallback](std::optional<HalvexAnalyticsConfig> config) {
        SetUpConfig(std::move(config));
        loadedCallback();
    };
    _assetManager->LoadAsset<HalvexAnalyticsConfig>(configFileName, {}, {this, onLoaded});
}

void HalvexAnalyticsManager::SetUpConfig(std::optional<HalvexAnalyticsConfig> config) {
    // A missing configuration becomes a default one with empty URL and key. IsConfigured is then
    // false, and neither sending nor the registered event goes ahead.
    _config = config.value_or(HalvexAnalyticsConfig());
    // Must come before anything new is queued, because SaveQueue rewrites the whole file from the
    // list. The check for an empty list keeps a second configuration from adding saved events that
    // are still waiting.
    if (_sendDataList.empty()) RestoreQueue();
    SendEventData();
    SendRegisteredEventOnce();
}

void HalvexAnalyticsManager::Initialize() {
    if (!CheckConfig("Initialize") || !_config.SendSessionStartEvent) return;
    // Without a valid user id the session start is skipped, not postponed, unless the options
    // allow it to go without one.
    if (_config.IgnoreUserIdForSessionStartEvent || _userInformation->IsUserIdValid()) {
        LogEvent("session_start", std::nullopt);
    }
}

void HalvexAnalyticsManager::LogEvent(const std::string& eventName, EventParams eventParams) {
    if (!CheckConfig("LogEvent")) return;
    // The ids are read now, so a user id set later counts only for later events.
    SendEvent(eventName, _userInformation->UserId, _userInformation->PUserId, std::move(eventParams));
}

void HalvexAnalyticsManager::SendEvent(const std::string& eventName, const std::string& userId,
                                       const std::string& pUserId, EventParams eventParam) {
    if (eventName.empty()) return Log::Error("[HalvexAnalyticsManager.SendEvent] EventName is Empty!");
    if (_config.APIKey.empty())
        return Log::Error("[HalvexAnalyticsManager.SendEvent] Config is Null or ApiKey is Empty!");

    AppEventData data{
        .EventName = eventName, .UserId = userId, .PUserId = pUserId, .Params = std::move(eventParam)};
    // Saved before sending, so the queue handed to the backup already holds the event when the
    // request starts.
    _sendDataList.push_back(AppEventSend::Create(GetNetIndex(), std::move(data)));
    SaveQueue();
    SendEventData();
}

int HalvexAnalyticsManager::GetNetIndex() {
    // Starts at 1 and returns to 1 after the largest int, as adding to that would overflow.
    _eventIndex = _eventIndex == std::numeric_limits<int>::max() ? 1 : _eventIndex + 1;
    return _eventIndex;
}

bool HalvexAnalyticsManager::CheckConfig(std::string_view method) const {
    if (!IsConfigured())
        Log::Error("[HalvexAnalyticsManager.{}] Config file is not loaded properly.", method);
    return IsConfigured();
}

void HalvexAnalyticsManager::RestoreQueue() {
    const Json saved = _analyticsLocalBackUp->LoadRestoreData();
    for (const Json& entry : saved.Items()) {
        AppEventSend event = AppEventSend::FromJson(entry);
        // An entry without a body has nothing to send, and at the front it would hold up those
        // behind it.
        if (!event.EventData.IsObject()) {
            Log::Warning("Remove Null Data");
            continue;
        }
        // New numbers continue after the highest restored one: entries 7 and 8 make the next event
        // 9.
        _eventIndex = std::max({_eventIndex, event.Index, 1});
        _sendDataList.push_back(std::move(event));
    }
}

void HalvexAnalyticsManager::SaveQueue() {
    Json queue = Json::Array();
    for (const AppEventSend& event : _sendDataList) queue.Push(event.ToJson());
    _analyticsLocalBackUp->SaveRestoreFile(queue);
}

// It counts as done once it is queued: from there on the saved queue carries it.
void HalvexAnalyticsManager::SendRegisteredEventOnce() {
    if (!CheckConfig("Initialize") || !_config.SendRegisteredEvent) return;
    auto& preferences = Service<platform::Preferences>();
    if (preferences.GetInt(RegisteredEventRecordDataKey) == 1) return;

    // The empty user id goes out as null, with the device id in p_user_id. CheckConfig has already
    // made sure of the key, so SendEvent does queue the event before the mark below is set.
    SendEvent("registered", "", DefineValues::DeviceUniqueID(), std::vector<EventParam>());
    preferences.SetInt(RegisteredEventRecordDataKey, 1);
    preferences.Save();
}

void HalvexAnalyticsManager::SendEventData() {
    // Callers need not know whether a request is under way. If one is, this returns, and OnAnswer
    // goes on with the queue.
    if (_sendDataList.empty() || _isSending || !IsConfigured()) return;
    _isSending = true;
    Util::WebRequestUtil::Send(
        {.method = "PUT",
         .url = _config.URL,
         .headers = {{"Content-Type", "application/json"}, {"x-api-key", _config.APIKey}},
         .body = _sendDataList.front().EventData.Dump()},
        {this, &HalvexAnalyticsManager::OnAnswer});
}

void HalvexAnalyticsManager::OnAnswer(const platform::HttpResponse& response) {
    // Cleared first, or the SendEventData at the end and the delayed one would both return without
    // sending.
    _isSending = false;
    if (IsRejectedForGood(response.status)) {
        Log::Warning(
            fmt::format("[HalvexAnalyticsManager.OnAnswer] Event rejected with {}", response.status));
    } else if (!Util::WebRequestUtil::IsWebRequestSuccess(response)) {
        // With a RetryDuration of 5 the waits are 5, 10, 15 and so on. The entry stays at the
        // front, and an event queued in the meantime sends that entry at once instead of waiting.
        const float wait = _config.RetryDuration * static_cast<float>(++_retryCount);
        _coroutineManager.Coroutine(Util::RunAfter(wait, {this, &HalvexAnalyticsManager::SendEventData}));
        return;
    }
    _retryCount = 0;
    // Reached both on success and on final rejection. New events join at the back, so the front is
    // still the one that was answered.
    _sendDataList.pop_front();
    SaveQueue();
    SendEventData();
}

}  // namespace solvanta::Halvex::Analytics
