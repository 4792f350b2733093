// The model of the level being played: its record, its move counter, and what its end reports to the server.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/levels/LevelData.h"
#include "data/network/NetLevelEndParams.h"
#include "data/state/GameDefine.h"
#include "engine/core/Signal.h"
#include "engine/scene/Object.h"

namespace solvanta {

struct LevelResultData {
    bool isSuccess = false;
    int level = 0;
    int score = 0;
    int move = 0;
    int addMove = 0;
    int item1 = 0, item2 = 0, item3 = 0, item4 = 0, item5 = 0;
    int resultReason = 0;
    bool isQuestTest = false;
};

class IngameDataStorage : public Component {
public:
    // Empty outside a level.
    static Ref<IngameDataStorage> Instance();

    // Takes the run's level to play, and balances its moves against the player's streak.
    void LevelStart();

    // A level's moves with this attempt's adjustment; at least 1.
    int Balanced(int moves) const { return std::max(moves + moveAdjustment, 1); }
    void DecreaseMoveCount() { moveCount.Set(std::max(moveCount.Value() - 1, 0)); }

    bool IsCollectMode() const { return currentGameModeID == GameDefine::COLLECT_MODE; }
    bool IsBringDownMode() const { return currentGameModeID == GameDefine::BRING_DOWN_MODE; }
    bool IsTileMode() const { return currentGameModeID == GameDefine::TILE_MODE; }
    bool IsSpashMode() const { return currentGameModeID == GameDefine::SPLASH_MODE; }

    // The model's own tally of goalBlocks. Play goes by the state manager's goals, and leaves this one empty.
    int GetCurrentGoalRemainCount() const;
    bool IsGoalBlock(const std::string& code) const { return goalBlocks.contains(code); }
    bool IsCollectingComplete(const std::string& code) const;
    void CollectGoal(const std::string& code, bool isDisplayUpdateRightNow);
    void PreCheckLevelSuccess();
    void SetSplashGoalCount(int count) { collectGoals[GameDefine::TILE_SPLASH_CODE] = count; }

    LevelResultData GetResultData(bool isSuccess) const;

    int currentGameModeID = GameDefine::TILE_MODE;
    LevelData loadedLevelData;
    Observable<int> moveCount;
    int moveCountBeforeFinale = 0;
    std::map<std::string, int> goalBlocks;
    std::map<std::string, int> collectGoals;
    std::vector<std::string> goalCodes;
    bool IS_ALREADY_SUCCESS = false;

    int totalCoin = 0;
    int currentBuyMovePhase = 1;
    std::array<int, 3> UseStartItems{};
    std::vector<IngamePlayDataBigQuery> bigQueriesDatas;
    int ingameItem1 = 0, ingameItem2 = 0, ingameItem3 = 0, ingameItem4 = 0;
    int addMove3 = 0;
    int addMove5 = 0;

protected:
    void OnCreate() override;

private:
    void LevelDynamicBalancing();

    int moveAdjustment = 0;
};

}  // namespace solvanta
