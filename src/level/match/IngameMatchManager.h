// Decides what a tap, a special or an item hits, and holds the input while the blast plays out.
//
// A blast marks its targets at once, shows each hit after that cell's delay, and ends in a gravity pass. The
// sections below are implemented in the files IngameMatchManager.<section>.cpp.
#pragma once

#include <array>
#include <vector>

#include "board/BoardTypes.h"
#include "board/effects/BoardShaker.h"
#include "framework/core/Singleton.h"

namespace solvanta {

class BlockBase;
class UFOBlock;

class IngameMatchManager : public Singleton<IngameMatchManager> {
public:
    void Bind(Binder& bind) override;

    // Plain groups. TryMatch is true when the tap is a move.
    bool TryMatch(BlockBase& block);
    int CheckMatch(Coordi cell, BLOCK_COLOR_TYPE color);
    int ChangeToPang(Coordi cell, BLOCK_COLOR_TYPE color);
    void ReturnToIdle(Coordi cell);
    // The size of the group around the cell, leaving out the blocks already visited under this id.
    int GetMatchCount(Coordi cell, BLOCK_COLOR_TYPE color, int id) const;
    bool CheckConnectOtherGeneralBlock(Coordi cell) const;
    void SetClusterCount(int id, int value);
    int GetClusterCount(int id) const { return clusterCount.at(id); }

    // Pipeline. While it is busy the level takes no tap, no item and no decision.
    bool IsBusy() const { return getRemainingPang() > 0; }
    int getRemainingPang() const {
        return lastSpecialCount > 0 ? lastSpecialCount : remainingPang + tntRemainingPang;
    }
    void AddRemainingPang(int value) { remainingPang += value; }
    void RemoveRemainingPang();
    void AddTNTRemainingPang(int value) { tntRemainingPang += value; }
    void RemoveTNTRemainingPang(float interval);
    void ResetLastSpecialCount() { lastSpecialCount = 0; }
    int GetLastSpecialCount() const { return lastSpecialCount; }

    // Specials. A tapped one fires alone, or combines with those that touch it.
    void TryRocketMatch(Coordi cell);
    TNT_BLAST TryTNTMatch(Coordi cell);
    void TryUFOMatch(Coordi cell);
    void MatchRocketHor(Coordi cell);
    void MatchRocketVer(Coordi cell);
    void MatchTNT(Coordi cell, bool isFirst);
    void MatchUFO(Coordi cell);

    // Combinations, once the specials have gathered in the cell.
    void MatchUFOxUFO(Coordi cell, Coordi ufoCell);
    void MatchUFOxTNT(Coordi cell, Coordi ufoCell, BLOCK_COLOR_TYPE color);
    void MatchUFOxRocket(Coordi cell, Coordi ufoCell, BLOCK_COLOR_TYPE color);
    void MatchTNTxTNT(Coordi cell, bool isFirst);
    void MatchTNTxRocket(Coordi cell);
    void MatchRocketxRocket(Coordi cell);

    // Items.
    void UseItemPunchGun(Coordi cell);
    void UseItemDartHor(Coordi cell);
    void UseItemDartVer(Coordi cell);

private:
    // One pass of a blast over the board. It sounds once, at the first plain block that it hits.
    struct Sweep {
        Coordi origin;
        bool isSilent = false;
    };

    // When a sweep reaches a cell: at the start, plus so much for each cell of distance.
    struct Timing {
        float start;
        float perCell = 0;

        float At(float distance) const { return start + perCell * std::abs(distance); }
    };

    // The specials connected to a tapped one, itself included.
    struct SpecialSet {
        int size = 0;
        int tnts = 0;
        int ufos = 0;
    };

    void HitCell(Sweep& sweep, Coordi cell, float delay);
    void HitPlainBlock(Sweep& sweep, Ref<BlockBase> block, float delay);
    bool HitObstacle(Ref<BlockBase> obstacle, Coordi origin);
    void HitRows(Coordi origin, int reach, Timing timing);
    void HitColumns(Coordi origin, int reach, Timing timing);
    void ReleaseInput();
    Routine TryPang(float interval);
    Routine TryRemoveTNTRemainingPang(float interval);
    Routine TryNextCombo(Ref<BlockBase> block, float interval);
    Routine PlayPangFX(Ref<BlockBase> block, float interval);
    Routine TryGenericPangSound(float interval);
    Routine TryShakeUFO(Ref<BlockBase> block, float interval);
    Routine SpecialPangDelay(Ref<BlockBase> block, float interval);

    SpecialSet GetSpecialCombine(Coordi cell);
    void CheckSpecialCombine(Coordi cell, SpecialSet& set);
    void MatchRocket(Coordi cell, bool horizontal);
    void BlastSquare(Coordi cell, int reach, bool isFirst, float hitDelay, float pangDelay);
    void TryNextObstaclePang(Coordi cell, BLOCK_COLOR_TYPE color);
    void FinishUFO(Ref<UFOBlock> ufo, size_t targets, ShakeType shake);
    Routine AwaitLanding(BLOCK_COLOR_TYPE color);
    Routine TryMatchUFO(Coordi cell);
    Routine MakeUFOLine(Vec2 from, Vec2 to, float interval);
    Routine TryUFOPang(Ref<UFOBlock> ufo, float interval, ShakeType shake);

    Routine TryMatchUFOxUFO(Coordi cell, Coordi ufoCell);
    Routine TryMatchUFOxSpecial(Coordi cell, Coordi ufoCell, BLOCK_COLOR_TYPE color, bool toRockets);
    Routine ChangeToTNT(Ref<BlockBase> block, float interval);
    Routine ChangeToRocket(Ref<BlockBase> block, float interval, int level);
    Routine FireOneByOne(float interval, bool rockets);

    void HitWithDart(Coordi origin, Coordi first, Coordi step, Timing timing);

    static constexpr float UFO_BEAT = 0.1f;  // Seconds from one of a UFO's targets to the next.

    Ref<BoardShaker> boardShaker;
    Random random{Random::Shared().Next()};
    int remainingPang = 0;     // Routines that hold the board.
    int tntRemainingPang = 0;  // TNT whose second blast is still to end.
    int lastSpecialCount = 0;
    std::array<int, CELL_COUNT> clusterCount{};
    std::vector<Ref<Object>> ufoLines;
};

}  // namespace solvanta
