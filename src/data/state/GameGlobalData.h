// Odd values that scenes hand to one another during a run. Never saved.
#pragma once

#include <string>
#include <vector>

namespace solvanta {

// One goal of a level, as its goal string gives it.
struct CollectObject {
    std::string code;
    int count = 0;
};

struct GameGlobalData {
    static GameGlobalData& Get();

    int playCount = 0;  // Levels started in this run.
    bool isChallenge = false;
    bool isAd3MoveStart = false;
    int star_point_1 = 0;
    int star_point_2 = 0;
    int star_point_3 = 0;
    std::vector<CollectObject> collectList;
    bool isBGM = true;
    bool isEffect = true;
};

}  // namespace solvanta
