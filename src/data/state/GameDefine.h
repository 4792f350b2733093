// Fixed vocabulary of levels.
#pragma once

namespace solvanta::GameDefine {

constexpr int COLLECT_MODE = 0;
constexpr int BRING_DOWN_MODE = 1;
constexpr int TILE_MODE = 2;
constexpr int SPLASH_MODE = 3;

// The highest phase of moves bought with jewels.
constexpr int BuyMoveMaxPhase = 4;

constexpr const char* TILE_SPLASH_CODE = "tsp";
constexpr const char* BLOCK_WOOD_DEFAULT_CODE = "ot";
constexpr const char* BLOCK_TOASTER_DEFAULT_CODE = "oto";
constexpr const char* BLOCK_PUDDING_DEFAULT_CODE = "opu";
constexpr const char* BLOCK_ROPE_DEFAULT_CODE = "oro";

// The mode's name in analytics events.
constexpr const char* GetGameModeString(int mode) {
    switch (mode) {
        case COLLECT_MODE: return "COLLECT_MODE";
        case BRING_DOWN_MODE: return "BRING_DOWN_MODE";
        case TILE_MODE: return "COLLECTTILE_MODE_MODE";
        case SPLASH_MODE: return "SPLASH_MODE";
        default: return "";
    }
}

}  // namespace solvanta::GameDefine
