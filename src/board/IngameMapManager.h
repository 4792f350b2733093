// The board: owns the tiles, builds them from a level, and settles them after every blast.
//
// The sections below are implemented in the files IngameMapManager.<section>.cpp.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/map/IngameMapCode.h"
#include "board/map/RefillSupply.h"
#include "engine/core/Random.h"
#include "framework/core/Singleton.h"
#include "level/items/ITEM_TYPE.h"

namespace solvanta {

namespace platform {
class Json;
}

class BlockBase;
class BlockCoverBase;
class BoardFrame;
class FxOneTryBooster;
class Spawner;
class TileBase;

class IngameMapManager : public Singleton<IngameMapManager> {
public:
    void Bind(Binder& bind) override;
    void LateUpdate() override;

    // Cells. Off the board and in its holes the getters give nothing and the setters do nothing.
    Ref<TileBase> GetTile(Coordi cell) const;
    Ref<TileBase> GetTileAt(Vec2 screenPoint) const;
    bool IsTileExist(Coordi cell) const { return static_cast<bool>(GetTile(cell)); }
    Ref<BlockBase> GetBlock(Coordi cell) const;
    Ref<BlockCoverBase> GetBlockCover(Coordi cell) const;
    Ref<BlockBase> PopBlock(Coordi cell);
    Ref<BlockCoverBase> PopBlockCover(Coordi cell);
    void SetIdleBlock(Coordi cell, Ref<BlockBase> block);
    void SetNewBlock(Coordi cell, Ref<BlockBase> block);
    void SwapBlock(Coordi first, Coordi second);

    // In scan order. Free blocks are the plain ones that no ice holds.
    std::vector<Ref<BlockBase>> GetBlocks() const;
    std::vector<Ref<BlockBase>> GetFreeBlocks() const;

    bool isAnyDropState() const;
    // No blast is pending, and nothing falls, gathers or waits to be removed.
    bool IsSettled() const;
    // Settled, and no jelly is growing.
    bool IsAtRest() const { return IsSettled() && !isJellyFX; }
    bool CanMove() const { return canMove; }

    // Pieces and effects.
    Spawner& Pool() const;
    Random& GetRandom() { return random; }
    const IngameMapCode& GetMapCode(const std::string& code) const { return codeDic.at(code); }
    Ref<BlockBase> SpawnBlock(const IngameMapCode& code, Vec2 position);
    // A block that falls in from above the board shows only below its top edge until it is wholly inside.
    Ref<BlockBase> SpawnIncomingBlock(const IngameMapCode& code, Vec2 position);
    bool IsIncoming(const BlockBase& block) const;

    // Plays the cover's effect and counts it, once. Ice stays on its tile until the gravity pass frees its
    // block.
    void BreakCover(Ref<BlockCoverBase> cover);
    void BreakSoftCover(Coordi cell);

    // Highlights, for an armed item and for the tutorial.
    void SetBlocksOrderUp(ITEM_TYPE item);
    void SetBlocksOrderOriginal();
    void SetTutorialCoordination(Coordi cell);
    void ResetTutorialCoordination(Coordi cell);
    void SetTutorialFinger(Coordi cell, Ref<Object> finger);
    void SetTutorialArrow(Coordi cell, Ref<Object> arrow);
    void SetTutorialSpecialBlockPosition(Coordi cell) { tutoSpecial = cell; }

    // Effects during which taps are refused.
    bool IsToasterCollectFX() const { return toasterFXCount > 0; }
    void SetToasterFxTime(bool isAdd);
    bool IsJellyIncreaseFX() const { return isJellyFX; }
    void SetJellyFxTime(bool isFX) { isJellyFX = isFX; }

    // Loading. StartLevel builds the run's level to play; it throws InvalidLevel before anything has spawned.
    void StartLevel();
    void ResetLevel();
    // For developers: clears the board and returns the query that would fetch a level by number. Nothing
    // sends it, so no board is built.
    platform::Json StartLevelDirect(int level);
    // For the reply to a level query: false when the server has marked it invalid.
    static bool ValidateResJson(const platform::Json& reply);
    BLOCK_COLOR_TYPE GetRandomDropRates() { return supply.RandomColor(random); }
    BLOCK_COLOR_TYPE GetUsedColorInMap();

    // Gravity. Removes what was hit, lets the rest fall and refills, all at once; the blocks catch up on
    // screen.
    void PangBlocks(bool isMoveCount);
    int GetDestinationYBringDown2x2(Coordi base) const;

    // Upkeep, after every turn.
    void UpdateBlockImage(bool isMoveCount);
    void UpdateClusterImages();
    void UpdateSpecialHint();
    void UpdateClusterAndHint();
    void RemoveAllClusterImage();
    void RemoveAllSpecialHint();
    void DoShuffle();
    void DoShuffleItem();

    // Specials. The blocks that take part are already marked GENERAL_COMBINE or SPECIAL_COMBINE.
    void MakeSpecialBlock(Coordi cell, BLOCK_COLOR_TYPE color, int matchCount);
    void CombineSpecialBlock(Coordi cell);
    void ChangeToTNT(Coordi cell);
    void ChangeToRocket(Coordi cell, int level);

    // Boosters, placed on free blocks. Those that find none wait beside the board.
    void SetStartItem(int rocket, int ufo, int tnt);
    void SetStartItemPosition(Coordi cell, SPECIAL_BLOCK_TYPE specialType);
    void SetNewStartItem(Coordi cell, SPECIAL_BLOCK_TYPE specialType);
    void LandStartItem(Ref<FxOneTryBooster> icon, Coordi cell, SPECIAL_BLOCK_TYPE specialType);
    void HoldAndSetStartItem();
    bool HasQueuedStartItem() const { return !waitingBoosters.empty(); }
    SPECIAL_BLOCK_TYPE GetNextQueuedStartItem();
    bool GetIsSettingStartItem() const { return IsSettingStartItem; }
    void SettingStartItem(bool isSetting) { IsSettingStartItem = isSetting; }

    // Jelly.
    void TryAddJelly();
    void AddJelly(Coordi cell);
    // Where a jelly that could spread into the cell lies: 0 right, 1 left, 2 below, 3 above, -1 nowhere.
    int IsNextJelly(Coordi cell) const;
    int GetJellyCount() const;

private:
    class Column;

    Ref<BlockBase> ReplaceBlock(Coordi cell, const IngameMapCode& code);
    void SetHighlight(Coordi cell, bool raised);
    void PointAt(Coordi cell, Ref<Object> pointer, Vec2 offset);

    void SetGoals(const LevelLayout& layout, const std::string& goalData);
    void SetBlocks(const LevelLayout& layout);
    void SetBlockCovers(const LevelLayout& layout);
    void FitIncomingMask(const LevelLayout& layout);
    void SetClusterColor(Coordi cell, BLOCK_COLOR_TYPE color);
    void ChangeRocketCodeDic();

    void ResolveBlock(Column& column, Ref<BlockBase> block);
    void SetBlocksByBringDown2x2();

    void AdvanceTurn();
    void ClearSearchMarks();
    void GuaranteePair(const std::vector<Ref<BlockBase>>& freeBlocks);
    bool HasMoveAfterShuffle();
    Routine WaitNUpdateClusterImages();
    Routine ShuffleBlocks(bool isItem);

    Routine TryPangAfterMakeSpecial();
    void ChangeToSpecial(Coordi cell, const IngameMapCode& code);

    void PlaceBooster(Coordi cell, SPECIAL_BLOCK_TYPE specialType);
    void SetStartItemQueue(bool isFirst);
    void SetSpecialBlockOnTop(size_t freeCells);
    void QueueStartItem(SPECIAL_BLOCK_TYPE specialType);
    Routine SetItemAfterDrop();

    Ref<Spawner> pool;
    Ref<BoardFrame> frame;
    Ref<Object> backgroundTileContainer;
    Ref<Object> blockContainer;
    Ref<Object> incomingContainer;  // Clipped at the board's top edge.
    Ref<Object> blockCoverContainer;
    float boardTop = 0;

    std::array<Ref<TileBase>, CELL_COUNT> tiles;
    Random random{Random::Shared().Next()};
    MapCodeTable codeDic = MapCodes();
    RefillSupply supply;

    bool canMove = true;
    bool isShufflePending = false;
    std::optional<Coordi> tutoSpecial;

    bool isJellyLevel = false;
    bool removeJellyThisTurn = false;
    bool isJellyFX = false;
    int toasterFXCount = 0;

    std::optional<std::pair<Coordi, SPECIAL_BLOCK_TYPE>> fixedStartItem;
    std::vector<SPECIAL_BLOCK_TYPE> waitingBoosters;  // The next to be placed is last.
    std::vector<Ref<FxOneTryBooster>> startBoosterStack;
    int flyingBoosters = 0;
    bool IsSettingStartItem = false;
};

}  // namespace solvanta
