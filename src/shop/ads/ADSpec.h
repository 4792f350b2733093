// The server's rules for one place where an ad may be offered.
#pragma once

#include <string>

#include "platform/Record.h"

namespace solvanta {

enum class SPEC_AD_ID {
    LIFE_ZERO = 1,
    START_3_MOVE = 2,
    LEVEL_FAIL_MOVE_3 = 3,
    COIN_50_PERCENT = 4,
    INTERSTITIAL_LEVEL_COUNT_2 = 5,
    INTERSTITIAL_LEVEL_FAIL_COUNT_2 = 6,
};

// What a watched ad is reported as.
enum class TO_SERVER_LOG_ADID {
    ADD_3_MOVE = 1,
    ADD_COIN = 2,
    ADD_LIFE_5 = 3,
    INTERSTITIAL = 4,
    DAILY_REWARD = 10
};

struct ADSpec {
    SPEC_AD_ID aid{};
    int ad_type = 0;
    int ad_activation = 0;
    int is_reward_ad = 0;
    int unlock_level = 0;
    int cooltime = 0;
    int reg_since_ago = 0;
    int reg_since_after = 0;
    int view_limit = 0;   // 0 means no limit.
    int clear_count = 0;  // Levels between interstitials.
    std::string exclude_country;
    int shown_to_payer = 0;
    RECORD_FIELDS(aid, ad_type, ad_activation, is_reward_ad, unlock_level, cooltime, reg_since_ago,
                  reg_since_after, view_limit, clear_count, exclude_country, shown_to_payer)
};

}  // namespace solvanta
