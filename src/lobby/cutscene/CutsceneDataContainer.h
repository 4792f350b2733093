// A cutscene as it was written: who says what, and from which side of the screen.
#pragma once

#include <string>
#include <vector>

namespace solvanta {

struct CutsceneScript {
    static constexpr int RightSide = 2;

    std::string textKey;
    std::string characterName;
    std::string characterType;  // The pose.
    int pos = 0;

    bool IsOnTheRight() const { return pos == RightSide; }
};

struct CutsceneDataContainer {
    int cutsceneID = 0;
    std::vector<CutsceneScript> cutsceneScripts;
    bool isAbleToSkip = true;  // The author's note; the player may skip any cutscene.
};

}  // namespace solvanta
