// The player's own settings. They are stored with the game tables, and no login overwrites them.
#pragma once

#include "platform/Record.h"

namespace solvanta {

struct LocalGameOption {
    int server_version = 0;
    bool Option_BGM = false;
    bool Option_SFX = false;
    RECORD_FIELDS(server_version, Option_BGM, Option_SFX)
};

}  // namespace solvanta
