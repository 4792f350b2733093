// The client of the maker's own analytics. Events wait in a queue that is mirrored to a file, and go out one
// at a time, in order.
#pragma once

#include <deque>
#include <memory>

#include "platform/Http.h"
#include "services/analytics/AppEventSend.h"
#include "services/analytics/HalvexAnalyticsConfig.h"
#include "services/analytics/HalvexAnalyticsLocalBackUp.h"
#include "services/core/ResourcesAssetManager.h"
#include "services/device/UserInformation.h"

namespace solvanta::Halvex::Analytics {

class IHalvexAnalyticsManager {
public:
    virtual ~IHalvexAnalyticsManager() = default;

    // Reports the start of the session.
    virtual void Initialize() = 0;
    // The callback runs before this returns, and also when no configuration could be read.
    virtual void LoadConfigImmediately(const std::string& configFileName, Action<> loadedCallback) = 0;
    virtual void LoadConfig(const std::string& configFileName, Action<> loadedCallback) = 0;

    // Dropped, with an error line, until a usable configuration has loaded.
    virtual void LogEvent(const std::string& eventName, EventParams eventParams) = 0;
};

// Load a configuration first and call Initialize from its callback: without a URL and key,
// Initialize and LogEvent only log an error.
class HalvexAnalyticsManager final : public IHalvexAnalyticsManager, public Tracked {
public:
    HalvexAnalyticsManager(std::shared_ptr<AssetManagement::IAssetManager> assetManager,
                           std::shared_ptr<IHalvexAnalyticsLocalBackUp> analyticsLocalBackUp,
                           Util::ICoroutineManager& coroutineManager,
                           std::shared_ptr<UserId::IUserInformation> userInformation);

    void Initialize() override;
    void LoadConfigImmediately(const std::string& configFileName, Action<> loadedCallback) override;
    void LoadConfig(const std::string& configFileName, Action<> loadedCallback) override;
    void LogEvent(const std::string& eventName, EventParams eventParams) override;

    // May be called again; the new options replace the old ones, and events still waiting go out
    // with the new URL and key.
    void SetUpConfig(std::optional<HalvexAnalyticsConfig> config);
    // Takes the ids from the caller instead of the user information. It asks only for the key, so
    // without a URL the event is queued but not sent.
    void SendEvent(const std::string& eventName, const std::string& userId, const std::string& pUserId,
                   EventParams eventParam);
    // Not a plain getter: each call uses up a number.
    int GetNetIndex();

private:
    bool IsConfigured() const { return !_config.URL.empty() && !_config.APIKey.empty(); }
    bool CheckConfig(std::string_view method) const;
    void RestoreQueue();
    void SaveQueue();
    void SendRegisteredEventOnce();
    void SendEventData();
    void OnAnswer(const platform::HttpResponse& response);

    HalvexAnalyticsConfig _config;
    std::shared_ptr<AssetManagement::IAssetManager> _assetManager;
    std::shared_ptr<IHalvexAnalyticsLocalBackUp> _analyticsLocalBackUp;
    // Not owned; it has to outlive this object.
    Util::ICoroutineManager& _coroutineManager;
    std::shared_ptr<UserId::IUserInformation> _userInformation;
    // While a request is under way the front entry is the one being sent, and only OnAnswer
    // removes entries.
    std::deque<AppEventSend> _sendDataList;
    bool _isSending = false;
    // Failures in a row. It returns to zero when an entry leaves the queue, so the next one starts
    // with the shortest wait.
    int _retryCount = 0;
    // The last number given out or restored; 0 means none yet.
    int _eventIndex = 0;
};

}  // namespace solvanta::Halvex::Analytics
