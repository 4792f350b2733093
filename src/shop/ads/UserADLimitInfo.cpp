/*
 * Keeps the view count of each ad slot in the preferences and weighs it against the slot's rule
 * from the game tables. Init has to run first, since a slot without a rule is limited and its
 * views are not counted. IsLimited clears an expired count before testing it, and
 * InCreaseViewCount records a view.
 */
#include "shop/ads/UserADLimitInfo.h"

#include <charconv>

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "framework/util/GlobalFunctions.h"
#include "platform/Preferences.h"
#include "services/core/EnumName.h"

namespace solvanta {
namespace {

using platform::Preferences;

constexpr int64_t WindowSeconds = 24 * 60 * 60;

// Each slot has two entries, ending in _count and _time. A changed name would leave the saved
// values behind under the old key.
std::string Key(SPEC_AD_ID id, const char* suffix) {
    return EnumName(id,
                    {"LIFE_ZERO", "START_3_MOVE", "LEVEL_FAIL_MOVE_3", "COIN_50_PERCENT",
                     "INTERSTITIAL_LEVEL_COUNT_2", "INTERSTITIAL_LEVEL_FAIL_COUNT_2"},
                    "", SPEC_AD_ID::LIFE_ZERO) +
           suffix;
}

// The time is stored as Unix seconds. One that cannot be read counts as long ago.
bool HasWindowPassed(SPEC_AD_ID id) {
    const std::string text = Service<Preferences>().GetString(Key(id, "_time"));
    int64_t savedAt = 0;
    std::from_chars(text.data(), text.data() + text.size(), savedAt);
    // Empty text means that no time was saved, so there is nothing to clear. A failed parse leaves
    // savedAt at 0, far outside the window.
    return !text.empty() && savedAt <= Service<platform::Clock>().UnixSeconds() - WindowSeconds;
}

}  // namespace

void UserADLimitInfo::Init() {
    for (const ADSpec& spec : DataManager::GameInfo().adList) dicSpecADData[spec.aid] = spec;
}

const ADSpec* UserADLimitInfo::GetADSpec(SPEC_AD_ID id) const {
    const auto found = dicSpecADData.find(id);
    return found == dicSpecADData.end() ? nullptr : &found->second;
}

bool UserADLimitInfo::IsLimited(SPEC_AD_ID id) {
    const ADSpec* spec = GetADSpec(id);
    if (!spec || GlobalFunctions::IsOffline()) return true;
    if (HasWindowPassed(id)) SetViewCount(id, 0);

    const UserInfo& player = DataManager::MyInfo();
    return HasUsedUpViews(*spec) || spec->ad_activation != 1 ||
           player.current_game_level < spec->unlock_level ||
           (player.IsPaymentUser() && spec->shown_to_payer != 1);
}

void UserADLimitInfo::InCreaseViewCount(SPEC_AD_ID id) {
    const ADSpec* spec = GetADSpec(id);
    // At the limit nothing is written, so further views do not push back the reset.
    if (spec && !HasUsedUpViews(*spec)) SetViewCount(id, dicViewCount[id] + 1);
}

int UserADLimitInfo::GetViewCount(SPEC_AD_ID id) const {
    return Service<Preferences>().GetInt(Key(id, "_count"));
}

bool UserADLimitInfo::HasUsedUpViews(const ADSpec& spec) const {
    // A limit of 0 means no limit. With a limit of 3, a count of 2 still passes and 3 does not.
    return spec.view_limit != 0 && GetViewCount(spec.aid) >= spec.view_limit;
}

void UserADLimitInfo::SetViewCount(SPEC_AD_ID id, int count) {
    dicViewCount[id] = count;
    Service<Preferences>().SetInt(Key(id, "_count"), count);
    // The window runs from the last write: views at 09:00 and 20:00 are both kept until 20:00 the
    // next day.
    Service<Preferences>().SetString(Key(id, "_time"),
                                     std::to_string(Service<platform::Clock>().UnixSeconds()));
}

}  // namespace solvanta
