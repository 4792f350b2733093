// Runs one level from its start to its end, and keeps its moves, goals and items.
//
// The sections below are implemented in the files IngameStateManager.<section>.cpp.
#pragma once

#include <array>
#include <optional>

#include "board/map/LevelLayout.h"
#include "framework/core/Singleton.h"
#include "level/IngameGoalCode.h"
#include "level/items/ITEM_TYPE.h"

namespace solvanta {

class BlockBase;
class LevelResultChecker;
class UIIngameMain;

class IngameStateManager : public Singleton<IngameStateManager> {
public:
    enum class GAME_STATE { START, PLAY, CLEAR, FINALE, AFTER_FINALE, FAIL };

    void Bind(Binder& bind) override;

    GAME_STATE GetGameState() const { return gameState; }
    int GetCurrentLevel() const { return playedLevel; }
    // A scene made for taking pictures of the levels, not for play.
    bool IsDirectScene() const { return isDirectScene; }
    bool IsSkipFinale() const { return isSkipFinale; }
    bool CanMakeRocket() const { return true; }
    bool CanMakeTNT() const { return true; }
    bool CanMakeUFO() const { return true; }

    // Only in PLAY: in any other state the lock belongs to the level's flow.
    void TouchLock(bool isLock);
    // The end test, after every settled turn.
    void CheckGameEnd();
    // The automatic shuffle, with its banner.
    void DoShuffle();

    // For the level's result. A continue sets the move counter and does not add to it.
    void AddMoveForContinue(int moveCount);
    void AddMoveCountUsingCoin(int moveCount) { AddMoveForContinue(moveCount); }
    void Add3MoveCountWatchAD() { AddMoveForContinue(AD_MOVES); }
    void LevelFinish();

    void ShowRemainMoveEffect() { gameState = GAME_STATE::FINALE; }
    void SkipFinale();

    bool CanShowOptionPopup() const;
    void BtnPause();
    void ClickBtnOption();
    void ClickTempClear();
    void ClickTempFail();
    // For developers: uploads a picture of the level on the board, then goes on with the next.
    void TryCaptureLevel();

    // Goals: moves.
    int GetMoveCount() const;
    int GetGivenMoveCount() const { return givenMoveCount; }
    // With isAdd the count is a continue's; without, it is the level's own, before balancing.
    void SetMoveCount(int count, bool isAdd);
    void Move();
    void AddMoveCnt() { ++addMoveCnt; }
    int GetAddMoveCnt() const { return addMoveCnt; }

    // Goals.
    void SetGoalNum(int num);
    void SetGoal(int idx, const std::string& code, int count);
    void SetGoalScore(int bronze, int silver, int gold);
    static IngameGoalCode GetGoalImageDic(std::string_view code);
    // Null for a slot without a goal.
    const IngameGoalCode* GetGoalCode(int idx) const;
    void SetGoalPosition(int idx, Vec2 position) { goals.at(idx)->position = position; }

    void CollectBlock(Ref<BlockBase> block);
    void CollectObstacle(OBSTACLE_BLOCK_TYPE type);
    void CollectGeneral(BLOCK_COLOR_TYPE color);
    void CollectSpecial(SPECIAL_BLOCK_TYPE type);
    void CollectBlockCover(OBSTACLE_BLOCK_TYPE type);
    void AddJellyGoal();
    void UpdateCollectGoals(const std::string& code, int count);

    // Flies a copy of the piece to each goal that wants it; the landing lowers the count on display.
    void TryCollectGoalEffect(Ref<BlockBase> block);
    void TryCollectGoalCount(int idx);
    int GetToasterGoalIndex() const;
    Vec2 GetToasterGoalPosition() const;

    int GetScore() const { return score; }
    int GetCurrentTrophy() const;

    // Items.
    ITEM_TYPE GetSelectedItem() const { return selectedItem; }
    void SelectItem(ITEM_TYPE item);
    void TutorialSelectItem(ITEM_TYPE item) { selectedItem = item; }
    // Disarms the item and closes its overlay.
    void RemoveSelectedItem();
    void ClickBtnPunchGun() { ClickItem(ITEM_TYPE::PUNCH_GUN); }
    void ClickBtnDartHor() { ClickItem(ITEM_TYPE::DART_HOR); }
    void ClickBtnDartVer() { ClickItem(ITEM_TYPE::DART_VER); }
    void ClickBtnShuffle() { ClickItem(ITEM_TYPE::SHUFFLE); }
    void ItemBuy(int iid);
    void UseItem(ITEM_TYPE type, Coordi cell, bool isFree);
    void UseItem(int iid);
    int GetUseItemCnt(int iid) const;
    int GetUseItemTotalCnt() const;

    // Items: start boosters.
    void RunBoosterFromBundleMove();
    int GetStartItemCount() const { return startItemCnt; }

protected:
    void OnCreate() override;
    void Start() override;

private:
    struct Goal : IngameGoalCode {
        int shownCount = 0;  // Lags behind while pieces fly to the icon.
        Vec2 position{};
    };

    static constexpr int AD_MOVES = 3;
    static constexpr int END_DECIDED = -1;  // In remainGoalNum.

    void LoadLevel();
    void RefuseLevel(const InvalidLevel& fault);
    void ShowStartSlide();
    void CheckTutorial();
    void CheckStartItems();
    void StartGame();
    void GameClear();
    void GameOver();
    void GameContinue();
    void ShowLevelClearPopup();
    Routine DoFinale();
    Routine TryGameOver();
    Routine ShowContinuePopup();

    Routine WatchFinalMove();
    Routine SetStartADMove();
    void Collect(OBSTACLE_BLOCK_TYPE obstacle, BLOCK_COLOR_TYPE color, bool showNow);
    void CountDown(int idx, bool showNow);

    // Capture: takes the next level, while there is one.
    bool LoadLevelCaptureData();
    Routine UploadCapturedLevel(int level);

    void ClickItem(ITEM_TYPE item);
    Routine SetStartItemsAtRest();
    Routine SetStartItems();

    Ref<LevelResultChecker> _levelResultChecker;
    Ref<UIIngameMain> _uiIngameMain;

    GAME_STATE gameState = GAME_STATE::START;
    int playedLevel = 0;
    bool isSkipFinale = false;
    bool isDirectScene = false;
    int capturedLevel = 0;

    int givenMoveCount = 0;
    int addMoveCnt = 0;
    int remainGoalNum = 0;
    std::array<std::optional<Goal>, MAX_GOALS> goals;
    std::array<int, 3> goalScore{};
    int score = 0;

    ITEM_TYPE selectedItem = ITEM_TYPE::NONE;
    std::array<int, ALL_ITEMS.size()> itemUseCounts{};
    int startItemCnt = 0;
};

}  // namespace solvanta
