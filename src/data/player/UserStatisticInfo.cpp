/*
 * Counts the player's tries, fails, clears and purchases. The two streaks exist twice, in the
 * record's fields and in the preferences: LevelFail and LevelClear change the fields and then
 * write both through StoreStreaks, and Init reads them back. The count of sound changes has no
 * field and lives in the preferences alone.
 */
#include "data/player/UserStatisticInfo.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "platform/Preferences.h"

namespace solvanta {
namespace {

constexpr const char* FailCountKey = "current_level_fail_count";
constexpr const char* SuccessCountKey = "current_level_success_count";
constexpr const char* SoundChangeCountKey = "sound_change_count";

platform::Preferences& Preferences() {
    return Service<platform::Preferences>();
}

void StoreStreaks(const UserStatisticInfo& statistics) {
    Preferences().SetInt(FailCountKey, statistics.current_level_fail_count);
    Preferences().SetInt(SuccessCountKey, statistics.current_level_success_count);
}

}  // namespace

void Statistic_PurchaseInfo::UpdatePurchaseInfo(int jewels) {
    ++totlaPurchaseCount;
    totlaPurchaseJewelCount += jewels;
}

// Replaces whatever the two fields held. A level that ends before this call would count on from
// the old field values and store the result over the kept streak.
void UserStatisticInfo::Init() {
    current_level_success_count = Preferences().GetInt(SuccessCountKey);
    current_level_fail_count = Preferences().GetInt(FailCountKey);
}

void UserStatisticInfo::LevelStart() {
    ++current_level_try_count;
    ++level_try_all_count_this_session;
}

// Leaves the try count standing, which LevelClear resets: two fails and then a clear take it
// through 1, 2 and 3 back to 0.
void UserStatisticInfo::LevelFail() {
    ++current_level_fail_count;
    current_level_success_count = 0;
    StoreStreaks(*this);
}

void UserStatisticInfo::LevelClear() {
    current_level_fail_count = 0;
    ++current_level_success_count;
    current_level_try_count = 0;
    StoreStreaks(*this);
}

void UserStatisticInfo::UpdatePurchaseInfo(int jewels) {
    purchase.UpdatePurchaseInfo(jewels);
    DataManager::MyInfo().AddPayCount();
}

void UserStatisticInfo::IncreaseSoundStateChangeCount() {
    Preferences().SetInt(SoundChangeCountKey, GetSoundStateChangeCount() + 1);
}

int UserStatisticInfo::GetSoundStateChangeCount() const {
    return Preferences().GetInt(SoundChangeCountKey);
}

}  // namespace solvanta
