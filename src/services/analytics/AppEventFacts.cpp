/*
 * Gathers values for app events from the player's data, the running level, the life system and the
 * device at the moment of each call, and keeps nothing between calls. Where a value is missing,
 * the result is a marker such as -1, null or an empty optional, and the event that uses it decides
 * what to send.
 */
#include "services/analytics/AppEventFacts.h"

#include <fmt/core.h>

#include "data/DataManager.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/Engine.h"
#include "level/IngameDataStorage.h"
#include "level/IngameStateManager.h"
#include "levelflow/life/LifeSystem.h"
#include "platform/Social.h"

namespace solvanta::AppEventFacts {
namespace {

using Days = std::chrono::duration<double, std::chrono::days::period>;

// As fractions, since a player who has not registered has the latest date there is.
Days SinceRegistration(platform::TimePoint now) {
    // Negative when the registration lies ahead of now; 36 hours after it the result is 1.5.
    return Days(now.time_since_epoch()) - Days(DataManager::MyInfo().GetRegDate().time_since_epoch());
}

// From the goals that play counts down. The level's data storage has a tally too, but nothing fills it.
int GoalsLeft() {
    int left = 0;
    // Adds up what is left of every goal, so goals with 3 and 4 to go give 7.
    for (const auto& [code, count] : ZezuVirurGlobalDataStorage::Instance()->collectGoals) left += count;
    return left;
}

}  // namespace

RunningLevel Level() {
    // Without the level's storage there is no level, and the default members leave every field at
    // -1.
    const Ref<IngameDataStorage> level = IngameDataStorage::Instance();
    if (!level) return {};
    // Looked up apart from the storage and may be absent; then givenMoveCount alone falls back to
    // -1.
    const Ref<IngameStateManager> state = FindOfType<IngameStateManager>();
    return {.gid = level->loadedLevelData.gid,
            .successCount = DataManager::StatisticInfo().current_level_success_count,
            .failCount = DataManager::StatisticInfo().current_level_fail_count,
            .goalsLeft = GoalsLeft(),
            .givenMoveCount = state ? state->GetGivenMoveCount() : -1,
            .moveCount = level->moveCount.Value(),
            .addMove5 = level->addMove5};
}

int CurrentLevel() {
    return DataManager::UserInfo().GetCurrentGameLevel();
}

std::string LoginKind() {
    return Service<platform::Social>().IsLoggedIn() ? "Facebook" : "Guest";
}

std::string GetVIPGroup() {
    constexpr float HighestOrdinaryPrice = 15;
    if (!DataManager::MyInfo().IsPaymentUser()) return "NON-PAYER";
    // The limit itself is still ordinary: an average of 15 gives VIP 0, and anything above it
    // gives VIP 4.
    return DataManager::MyInfo().GetAvgPayPrice() <= HighestOrdinaryPrice ? "VIP 0" : "VIP 4";
}

std::string GetSoundStateForAppEvent() {
    const LocalGameOption& option = DataManager::LocalOption();
    return fmt::format("BGM_{} / SFX_{}", option.Option_BGM ? "ON" : "OFF", option.Option_SFX ? "ON" : "OFF");
}

platform::Json OwnedCount(int iid) {
    const MyItemInfo* item = DataManager::MyInfo().GetMyItemInfo(iid);
    // A record with a count of 0 is sent as 0, which differs from the null for no record.
    return item ? platform::Json(item->ItemCount()) : platform::Json();
}

std::optional<int> PartyTimeStep() {
    const auto& partyTime = DataManager::ContentsDataInfo().PartyTimeDataOnLogin;
    return partyTime ? std::optional(partyTime->oneClearStep) : std::nullopt;
}

int LivesPlusOne() {
    return LifeSystem::Instance()->CurrentLifeCount() + 1;
}

int LivesForItemEvents() {
    constexpr int SecondsADay = 86'400;
    const int unlimited = LifeSystem::Instance()->UnlimitedLifeTimeLeft();
    if (unlimited <= 0) return LifeSystem::Instance()->CurrentLifeCount();
    // The whole-number division comes first, so part days are dropped: 3,600 seconds give 10,
    // 86,400 give 100 and 200,000 give 2 * 100 = 200.
    return unlimited < SecondsADay ? 10 : unlimited / SecondsADay * 100;
}

double DaysSinceInstall() {
    const double days = SinceRegistration(Service<platform::Clock>().LocalNow()).count();
    return days < 0 ? -1 : days;
}

bool IsInstalledForTwoWeeks() {
    // Exactly 14 days already counts; a registration in the future gives a negative span and so
    // false.
    return SinceRegistration(Service<platform::Clock>().UtcNow()) >= std::chrono::weeks(2);
}

std::string EventDate() {
    const std::chrono::year_month_day date(
        std::chrono::floor<std::chrono::days>(Service<platform::Clock>().LocalNow()));
    return fmt::format("{:04}{:02}{:02}(UTC)", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()));
}

}  // namespace solvanta::AppEventFacts
