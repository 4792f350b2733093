// One puzzle level, as the server sends it and the level window keeps it.
#pragma once

#include <string>

#include "platform/Record.h"

namespace solvanta {

struct LevelData {
    int gid = 0;  // The level's number, counted from 1.
    std::string block_data;
    std::string block_cover_data;
    std::string drop_block_data;
    std::string drop_rate;
    std::string goal_data;
    int game_mode = 0;  // One of GameDefine's modes.
    int star_point_1 = 0;
    int star_point_2 = 0;
    int star_point_3 = 0;
    int move = 0;
    int moves_crystal = 0;  // Replaces move in challenge play, unless it is 0.
    float startTimeStamp = 0;
    int difficulty = 0;
    std::string last_update_date = "2020-03-19 07:27:56";
    bool isHardLevel = false;

    RECORD_FIELDS(gid, block_data, block_cover_data, drop_block_data, drop_rate, goal_data, game_mode,
                  star_point_1, star_point_2, star_point_3, move, moves_crystal, startTimeStamp, difficulty,
                  last_update_date, isHardLevel)

    bool operator==(const LevelData&) const = default;
};

}  // namespace solvanta
