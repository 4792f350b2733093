// The older form of a level, which only the level-version message carries.
#pragma once

#include <string>
#include <vector>

#include "platform/Record.h"

namespace solvanta {

struct LevelClearCondition {
    int condition_type = 0;
    // The record's key is the member's name, so its spelling has to stay the same as in the
    // message.
    int contidion_value = 0;
    RECORD_FIELDS(condition_type, contidion_value)
};

struct LevelInfoBase {
    int gid = 0;
    int ver = 0;
    std::string block_data;
    std::string tile_data;
    std::string drop_rate;
    std::string block_data_add;
    std::string collect_data;
    std::string fence_data;
    std::string tile_collect;
    int game_mode = 0;
    std::vector<LevelClearCondition> clear_condition;
    // A member has to be listed here to be part of the record; adding it to the struct alone is
    // not enough.
    RECORD_FIELDS(gid, ver, block_data, tile_data, drop_rate, block_data_add, collect_data, fence_data,
                  tile_collect, game_mode, clear_condition)
};

struct LevelInfo : LevelInfoBase {
    std::string random_data;
    int moves = 0;
    bool is_drop = false;
    // Lists only the members added here and names the base, whose own list covers the rest.
    RECORD_FIELDS_AFTER(LevelInfoBase, random_data, moves, is_drop)

    std::string ToString() const;
};

}  // namespace solvanta
