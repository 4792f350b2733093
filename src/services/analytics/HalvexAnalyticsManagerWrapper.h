// The game's way to the maker's own analytics: it builds the client and has a method for each event.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"

namespace solvanta {
namespace platform {
struct Product;
}
namespace Halvex::Analytics {
class IHalvexAnalyticsManager;
struct EventParam;
}  // namespace Halvex::Analytics
namespace Halvex::UserId {
class IUserInformation;
}

namespace Analytics {

class HalvexAnalyticsManagerWrapper : public Singleton<HalvexAnalyticsManagerWrapper> {
public:
    std::string GameSessionID;  // Of the level being played.

    // One client owns the saved queue, so a later call only brings the user id up to date.
    void Init();

    // Without an id, the account's is taken.
    void SetUserID(const std::string& userID = {});

    // Events before Init are dropped.
    void LogGameReady();
    void LogPurchaseEvent(const platform::Product& product) { LogProduct("purchase", product); }
    void LogPurchaseInitiatedEvent(const platform::Product& product) {
        LogProduct("purchase_initiated", product);
    }
    void LogLevelStart(int level);
    void LogLevelClear(int level, int stars, int leftMoves, bool wasSkippedFinale);
    void LogOutOfMoves(float progress, int level) { LogProgress("out_of_moves", progress, level); }
    void LogLevelFailed(float progress, int level) { LogProgress("level_fail", progress, level); }
    void LogLevelQuit(float progress, int level) { LogProgress("level_quit", progress, level); }
    void LogInterstitialAdsImpression(const std::string& sourceCategory);
    void LogRewardAdsImpression(const std::string& purpose, int level);
    void LogRewardAdsCanceled(const std::string& purpose);
    void LogRewardAdsFinished(const std::string& purpose);

private:
    void LogEvent(const std::string& name, std::vector<Halvex::Analytics::EventParam> parameters);
    void LogProduct(const std::string& name, const platform::Product& product);
    void LogProgress(const std::string& name, float progress, int level);

    std::shared_ptr<Halvex::UserId::IUserInformation> _userInformation;
    std::shared_ptr<Halvex::Analytics::IHalvexAnalyticsManager> _analyticsManager;
    bool _isGameReady = false;
};

}  // namespace Analytics

using Analytics::HalvexAnalyticsManagerWrapper;

}  // namespace solvanta
