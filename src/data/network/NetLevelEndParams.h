// What the end of a level reports to the server.
#pragma once

#include <string>
#include <vector>

#include "platform/Record.h"

namespace solvanta {

// The state of a level after one of the player's actions.
struct IngamePlayDataBigQuery {
    std::string uid;
    int gid = 0;
    std::string date;
    std::string session_id;
    std::string nation;
    std::string platform;
    int move = 0;
    std::string t_1, t_2, t_3, t_4;
    int t_1_count = 0, t_2_count = 0, t_3_count = 0, t_4_count = 0;
    int obs_count = 0;
    int action = 0;
    RECORD_FIELDS(uid, gid, date, session_id, nation, platform, move, t_1, t_2, t_3, t_4, t_1_count,
                  t_2_count, t_3_count, t_4_count, obs_count, action)

    // Lists the members with their types, not their values.
    std::string ToString() const;
};

struct NetLevelEndParams {
    int gid = 0;
    bool gameResult = false;
    std::vector<int> remainItems;  // The special blocks left, by kind.
    int earnCoins = 0;
    int remainMoves = 0;
    int tableVersion = 0;
    bool isRewarded = false;
    bool useCash = false;
    int ingameItem1 = 0, ingameItem2 = 0, ingameItem3 = 0, ingameItem4 = 0;
    int addMove3 = 0;
    int addMove5 = 0;
    std::vector<IngamePlayDataBigQuery> bigQuery;
};

}  // namespace solvanta
