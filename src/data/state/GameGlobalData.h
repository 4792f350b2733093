// Odd values that scenes hand to one another during a run. Never saved.
#pragma once

#include "board/map/DataParsingManager.h"

namespace solvanta {

struct GameGlobalData {
    static GameGlobalData& Get();

    int playCount = 0;  // Levels started in this run.
    bool isChallenge = false;
    bool isAd3MoveStart = false;
    int star_point_1 = 0;
    int star_point_2 = 0;
    int star_point_3 = 0;
    std::vector<CollectObject> collectList;  // The goals of the level last loaded.
    bool isBGM = true;
    bool isEffect = true;
};

}  // namespace solvanta
