// Any piece that stands on a tile: its cell, kind and state, its fall, and the calls that drive it.
#pragma once

#include "board/BoardTypes.h"
#include "engine/tween/Tween.h"

namespace solvanta {

class SpriteRenderer;
class TileBase;

class BlockBase : public Component {
public:
    // The drawing order of row 0. Each row is two higher, leaving room for its covers. Highlighted pieces
    // are raised above 0, the order of the shade that items and the tutorial lay over the board.
    static constexpr int baseSortOrder = -34;
    static constexpr int UNVISITED = -1;
    static constexpr float GATHER_SECONDS = 0.1f;

    void Bind(Binder& bind) override;

    Coordi GetCell() const { return cell; }
    int GetX() const { return cell.col; }
    int GetY() const { return cell.row; }
    BLOCK_COLOR_TYPE GetColor() const { return colorType; }
    SPECIAL_BLOCK_TYPE GetSpecial() const { return specialType; }
    OBSTACLE_BLOCK_TYPE GetObstacle() const { return obstacleType; }
    BLOCK_STATE_TYPE GetBlockState() const { return stateType; }
    Ref<SpriteRenderer> GetIdleSprite() const;

    bool IsIdle() const { return stateType == BLOCK_STATE_TYPE::IDLE; }
    bool IsFalling() const { return stateType == BLOCK_STATE_TYPE::DROP; }
    bool IsSpecial() const { return specialType != SPECIAL_BLOCK_TYPE::NONE; }
    bool IsRocket() const { return IsSpecial() && GoalKindOf(specialType) == OBSTACLE_BLOCK_TYPE::ROCKET; }
    bool IsObstacle() const { return obstacleType != OBSTACLE_BLOCK_TYPE::NONE; }
    bool IsBringDown() const { return GoalKindOf(obstacleType) == OBSTACLE_BLOCK_TYPE::BRING_DOWN; }
    bool IsPlain() const { return !IsSpecial() && !IsObstacle(); }
    bool IsFreePlain() const { return IsPlain() && !HasHardCover(); }
    // Specials and bring-down pieces are no target for an item, though the ice on them is.
    bool TakesItems() const { return HasHardCover() || (!IsSpecial() && !IsBringDown()); }

    // Called once, right after spawning, with the colour and level of a map code.
    virtual void SetData(BLOCK_COLOR_TYPE /*color*/, int /*level*/) {}
    virtual void SetXY(Coordi newCell);
    virtual void SetBlockState(BLOCK_STATE_TYPE state) { stateType = state; }
    virtual void SetBlockOrderUp();
    virtual void SetBlockOrderOriginal();

    // A tap. True when it was a move.
    virtual bool ClickBlock();

    // Hits. The colour is that of the blast beside the piece, or NONE for a special or an item.
    virtual bool TryCollectObstacle(BLOCK_COLOR_TYPE /*color*/) { return true; }
    bool HasHardCover() const;
    bool TryCollectHardCover();
    bool TryCoverPang();
    // Sets off a special that was hit.
    virtual void PangCombo() {}

    // The effect of a hit, and the removal by the gravity pass.
    virtual void PangFX() {}
    virtual void Pang() { Despawn(); }
    void Despawn();
    void DespawnAfter(float seconds);
    // False once the piece has left its tile, even while it still shows.
    bool IsOnBoard() const;

    virtual bool CanDropableType() const { return true; }
    // False for the three cells of a 2 x 2 piece that only hold its place.
    virtual bool isLeftBottom() const { return true; }
    // True for a bring-down piece between its arrival and its removal.
    virtual bool IsAboutToBeCollected() const { return false; }

    virtual void ChangeClusterImage(int /*count*/) {}
    virtual bool isNeedClusterColorSet() const { return false; }
    int GetClusterCheckID() const { return clusterCheckID; }
    void SetClusterCheckID(int id) { clusterCheckID = id; }

    // Gathering into a new special or a combination: the centre waits for the others, which fly into its
    // cell.
    void CombineCenter(Action<> onComplete);
    void CombineBlocks(Coordi target, bool ufoRemove);

    // The shuffle's flight, from the previous cell to the present one.
    void SetPrevXY(Coordi previous) { prevCell = previous; }
    void UpdatePositionByColRow();

protected:
    void PhysicsUpdate() override;

    // One physics step of a fall toward the point. True when the piece has arrived on it.
    bool FallToward(Vec2 target);
    virtual void Land();
    virtual void ShowAnimAfterDrop() {}

    // What becomes of the piece when it has gathered.
    virtual void OnGatheredAround();
    virtual void OnFlownIn(bool ufoRemove);

    void Wobble(float degrees, float swingSeconds);
    void ShowIdleSprite(bool show);
    TileBase& Tile() const;

    Ref<SpriteRenderer> idleSprite;
    Coordi cell;
    BLOCK_COLOR_TYPE colorType = BLOCK_COLOR_TYPE::NONE;
    SPECIAL_BLOCK_TYPE specialType = SPECIAL_BLOCK_TYPE::NONE;
    OBSTACLE_BLOCK_TYPE obstacleType = OBSTACLE_BLOCK_TYPE::NONE;
    BLOCK_STATE_TYPE stateType = BLOCK_STATE_TYPE::IDLE;
    int originalSortingOrder = baseSortOrder;

private:
    Routine AwaitGathering(Action<> onComplete);
    Routine AwaitArrival(bool ufoRemove);

    float accel = 0;  // How far the next step of the fall goes, in cells.
    int clusterCheckID = UNVISITED;
    Coordi prevCell;
    Tween flight;
    std::optional<Tween> touchFailSequence;
};

}  // namespace solvanta
