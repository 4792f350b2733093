// Downloading levels, and what starting and ending one costs and pays.
#include <cmath>

#include "standin/server/api/Call.h"
#include "standin/server/api/Events.h"
#include "standin/server/api/Records.h"

namespace solvanta::standin {
namespace {

using platform::Json;

constexpr int DoubleCoinsPrice = 10;

// Far above what any table pays: a replay may have been worked out from an older one.
constexpr int MaxLevelCoins = 10'000;

Json ItemCounts(const Account& account, int first, int last) {
    Json counts = Json::Array();
    for (int code = first; code <= last; ++code) counts.Push(account.items.at(code));
    return counts;
}

void GetLevel(Call& call) {
    const Json& level = FindRow(call.tables.levels, "gid", call.Int("gid"));
    if (call.Allow(!level.IsNull())) call.Answer(level);
}

void GetLevels(Call& call) {
    call.reply.Set("game_level_version", call.tables.GetOption(Option::GameLevelVersion));
    call.Answer(LevelRecords(call.tables, call.Int("from_level"), call.Int("to_level")));
}

void StartLevel(Call& call) {
    call.Int("gid", 1);
    call.Grant(Good::Rocket, -call.Int("special_ball_1", 0, 1));
    call.Grant(Good::Tnt, -call.Int("special_ball_2", 0, 1));
    call.Grant(Good::Wild, -call.Int("special_ball_3", 0, 1));
    call.Answer(Json::Object({{"remainItems", ItemCounts(call.account, Good::Rocket, Good::Wild)}}));
}

bool WinsCurrentLevel(const Call& call) {
    const int level = call.Int("gid", 1);
    return call.Flag("game_result") && level == call.account.level &&
           level <= call.tables.GetOption(Option::MaxLevel);
}

// The items used in the level are not taken here: each had a message of its own.
void EndLevel(Call& call) {
    const bool won = call.Flag("game_result");
    const int claimed = call.Int("earn_coins", 0, MaxLevelCoins);
    const int coins = won ? claimed : 0;
    call.Grant(Good::Coins, coins);
    if (won) FillPiggyBank(call);
    const Json streak = MoveStreak(call, won);

    // Counted before a mission step is paid: the game adds that reward itself, when it asks for it.
    const Json items = ItemCounts(call.account, Good::PunchGun, Good::HorizontalDart);
    call.account.mission.unreportedStep = 0;
    if (WinsCurrentLevel(call)) {
        PayMissionStep(call);
        ++call.account.level;
    }
    call.Answer(Json::Object({{"user_earn_coins", coins},
                              {"game_result", won},
                              {"remainItems", items},
                              {"oneClearResult", streak}}));
}

void GrantExtraCoins(Call& call) {
    const int earned = call.Int("earn_coins", 0, MaxLevelCoins);
    const bool forJewels = call.Flag("use_cash");
    int extra = 0;
    if (call.Flag("view_ad")) {
        // Halves go to the even neighbour, as in the game.
        extra = static_cast<int>(
            std::nearbyint((call.tables.clearCoins["adClearCoin"].AsDouble(1) - 1) * earned));
    } else if (forJewels && call.Charge(call.account.jewels, DoubleCoinsPrice)) {
        extra = earned;
    }
    call.Grant(Good::Coins, extra);
    call.Answer(Json::Object({{"user_earn_coins", extra}}));
}

}  // namespace

std::vector<Message> LevelMessages() {
    return {
        {"/game/get_game_data", Message::BestEffort, GetLevel},
        {"/game/get_new_game_data", Message::BestEffort, GetLevels},
        {"/game/start", Message::MustSend, StartLevel},
        {"/game/end", Message::MustSend, EndLevel, WinsCurrentLevel},
        {"/game/end_extra_coins", Message::MustSend, GrantExtraCoins},
    };
}

}  // namespace solvanta::standin
