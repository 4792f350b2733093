/*
 * Builds the analytics client and turns moments of the game into named events with their
 * parameters. Init must come first: it creates the user information shared with the client, loads
 * the configuration and reports the session start once that has loaded. The Log methods all end in
 * LogEvent, which passes the event on if the client exists. Changes to the user id reach the
 * client through the shared object.
 */
#include "services/analytics/HalvexAnalyticsManagerWrapper.h"

#include <cmath>

#include "data/DataManager.h"
#include "engine/core/Time.h"
#include "platform/Store.h"
#include "services/analytics/HalvexAnalyticsManager.h"

namespace solvanta::Analytics {

using namespace Halvex::Analytics;

void HalvexAnalyticsManagerWrapper::Init() {
    // A repeated call only refreshes the user id. A second client would restore the same file and
    // send its events again.
    if (_analyticsManager) return SetUserID();

    Halvex::Util::CoroutineManager& host = *Halvex::Util::CoroutineManager::Instance();
    _userInformation = std::make_shared<Halvex::UserId::DefaultUserInformation>();
    // Set before the configuration loads, because Initialize looks at the id to decide on the
    // session start.
    SetUserID();
    _analyticsManager = std::make_shared<HalvexAnalyticsManager>(
        std::make_shared<Halvex::AssetManagement::ResourcesAssetManager>(host),
        std::make_shared<HalvexAnalyticsLocalBackUp>(), host, _userInformation);
    _analyticsManager->LoadConfig("HalvexAnalyticsConfig",
                                  {this, [this] { _analyticsManager->Initialize(); }});
}

void HalvexAnalyticsManagerWrapper::SetUserID(const std::string& userID) {
    const std::string& id = userID.empty() ? DataManager::GetCAUID() : userID;
    // An empty id never erases one already known. Before Init there is nowhere to keep an id,
    // which is why Init calls this itself.
    if (_userInformation && !id.empty()) _userInformation->UserId = id;
}

void HalvexAnalyticsManagerWrapper::LogGameReady() {
    // The first call sets the flag whether or not its event gets through, so later calls send
    // nothing.
    if (std::exchange(_isGameReady, true)) return;
    // Rounds to two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
    LogEvent("game_ready", {{"elapsed_time", std::round(Time::Now() * 100) / 100}});
}

void HalvexAnalyticsManagerWrapper::LogLevelStart(int level) {
    LogEvent("level_start", {{"level", level}, {"session_id", GameSessionID}});
}

void HalvexAnalyticsManagerWrapper::LogLevelClear(int level, int stars, int leftMoves,
                                                  bool wasSkippedFinale) {
    // The flag goes as 1 or 0 to land in the numeric value; a bool would be stored as text.
    LogEvent("level_clear", {{"level", level},
                             {"session_id", GameSessionID},
                             {"stars", stars},
                             {"left_moves", leftMoves},
                             {"is_finale_skipped", wasSkippedFinale ? 1 : 0}});
}

void HalvexAnalyticsManagerWrapper::LogInterstitialAdsImpression(const std::string& sourceCategory) {
    LogEvent("interstitial_ads_impression", {{"source_category", sourceCategory}});
}

void HalvexAnalyticsManagerWrapper::LogRewardAdsImpression(const std::string& purpose, int level) {
    std::vector<EventParam> parameters{{"purpose", purpose}};
    // A negative level means there is none to report: 0 is sent, while -1 leaves only the purpose.
    if (level >= 0) parameters.emplace_back("level", level);
    LogEvent("reward_ads_impression", std::move(parameters));
}

void HalvexAnalyticsManagerWrapper::LogRewardAdsCanceled(const std::string& purpose) {
    LogEvent("reward_ads_canceled", {{"purpose", purpose}});
}

void HalvexAnalyticsManagerWrapper::LogRewardAdsFinished(const std::string& purpose) {
    LogEvent("reward_ads_finished", {{"purpose", purpose}});
}

void HalvexAnalyticsManagerWrapper::LogProduct(const std::string& name, const platform::Product& product) {
    // The sku is the id in the store, the internal one the game's own.
    LogEvent(name, {{"price", product.price},
                    {"currency", product.currencyCode},
                    {"sku", product.storeId},
                    {"internal_sku", product.id}});
}

void HalvexAnalyticsManagerWrapper::LogProgress(const std::string& name, float progress, int level) {
    LogEvent(name, {{"level", level}, {"progress", progress}, {"session_id", GameSessionID}});
}

void HalvexAnalyticsManagerWrapper::LogEvent(const std::string& name, std::vector<EventParam> parameters) {
    // Before Init events vanish here without a log line; afterwards the client itself drops them,
    // with an error, until it is configured.
    if (_analyticsManager) _analyticsManager->LogEvent(name, std::move(parameters));
}

}  // namespace solvanta::Analytics
