/*
 * Carries out the pairs of special pieces: two UFOs, a UFO with TNT or a rocket, and TNT and
 * rockets among themselves. The UFO pairs run as routines that break the soft cover at the cell,
 * wait for AwaitLanding and only then look at the board. The other pairs deal out their hits
 * straight away. A UFO with TNT or a rocket first changes blocks one beat apart, then fires them
 * through FirstWaiting, which finds them by their READY_TO_PANG state.
 */
#include "level/match/IngameMatchManager.h"
#include "board/GAME_STATIC_VARS.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/pieces/RocketBlock.h"
#include "board/pieces/TNTBlock.h"
#include "board/pieces/UFOBlock.h"
#include "level/IngameStateManager.h"

namespace solvanta {
namespace {

constexpr float UFO_X_UFO_PANG_DELAY = 3.7f;
constexpr float TNT_X_TNT_FIRST_DELAY = 1.3f;
constexpr float TNT_X_TNT_SECOND_DELAY = 0.6f;
constexpr float TNT_X_ROCKET_PANG_DELAY = 1.7f;
constexpr float ROCKET_X_ROCKET_PANG_DELAY = 1.2f;
constexpr float CHAIN_DELAY = 0.01f;

// The next special that waits to fire, reading the board like a page.
Ref<BlockBase> FirstWaiting(bool rocket) {
    for (int y = BOARD_SIZE - 1; y >= 0; --y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            const Ref<BlockBase> block = Board().GetBlock({x, y});
            if (!block || block->GetBlockState() != BLOCK_STATE_TYPE::READY_TO_PANG) continue;
            if (rocket ? block->IsRocket() : block->GetSpecial() == SPECIAL_BLOCK_TYPE::TNT) return block;
        }
    }
    return {};
}

}  // namespace

void IngameMatchManager::MatchUFOxUFO(Coordi cell, Coordi ufoCell) {
    StartRoutine(TryMatchUFOxUFO(cell, ufoCell));
}

// A wave from the centre takes everything but UFOs and bring-down pieces. Other specials go without firing.
Routine IngameMatchManager::TryMatchUFOxUFO(Coordi cell, Coordi ufoCell) {
    constexpr Timing WAVE{2.52f, 0.085f};

    boardShaker->Shake(ShakeType::UFOxUFO);
    // ufoCell must still hold a UFO when the routine starts.
    Board().GetBlock(ufoCell).As<UFOBlock>()->ShowUFOxUFOFX();
    Board().BreakSoftCover(cell);
    Routine landing = AwaitLanding(BLOCK_COLOR_TYPE::NONE);
    co_await landing;

    Sweep sweep{cell};
    for (const Ref<BlockBase>& block : Board().GetBlocks()) {
        // Straight-line distance makes the wave round: a block 3 columns and 4 rows away counts as
        // 5.
        const float delay = WAVE.At(std::hypot(block->GetX() - cell.col, block->GetY() - cell.row));
        // The order of these cases matters. A hard cover takes the hit before the block's kind is
        // looked at, UFOs are picked out ahead of the other specials, and the bring-down test
        // keeps HitObstacle from being called on such a piece.
        if (block->TryCollectHardCover()) {
            StartRoutine(PlayPangFX(block, delay));
        } else if (block->GetSpecial() == SPECIAL_BLOCK_TYPE::UFO) {
            StartRoutine(TryShakeUFO(block, delay));
        } else if (block->IsSpecial()) {
            block->SetBlockState(BLOCK_STATE_TYPE::PANG);
            StartRoutine(SpecialPangDelay(block, delay));
        } else if (block->IsPlain()) {
            HitPlainBlock(sweep, block, delay);
        } else if (!block->IsBringDown() && HitObstacle(block, cell)) {
            StartRoutine(PlayPangFX(block, delay));
        }
    }
    StartRoutine(TryPang(UFO_X_UFO_PANG_DELAY));
}

void IngameMatchManager::MatchUFOxTNT(Coordi cell, Coordi ufoCell, BLOCK_COLOR_TYPE color) {
    StartRoutine(TryMatchUFOxSpecial(cell, ufoCell, color, false));
}

void IngameMatchManager::MatchUFOxRocket(Coordi cell, Coordi ufoCell, BLOCK_COLOR_TYPE color) {
    StartRoutine(TryMatchUFOxSpecial(cell, ufoCell, color, true));
}

// Turns every block of the colour into TNT or a rocket, then sets those off.
Routine IngameMatchManager::TryMatchUFOxSpecial(Coordi cell, Coordi ufoCell, BLOCK_COLOR_TYPE color,
                                                bool toRockets) {
    const Ref<UFOBlock> ufo = Board().GetBlock(ufoCell).As<UFOBlock>();
    // The reference may be empty; then this effect is left out and FinishUFO receives the empty
    // reference.
    if (ufo) ufo->ShowPangReadyFX();
    Board().BreakSoftCover(cell);
    Routine landing = AwaitLanding(color);
    co_await landing;

    // Rockets alternate in direction down each column, so that they cover the board evenly.
    std::vector<std::pair<Ref<BlockBase>, int>> targets;
    bool vertical = random.Range(0, 2) == 1;
    for (Coordi scan : ALL_CELLS) {
        // The row is flipped, so scan row 0 reads the highest row of the board.
        const Ref<BlockBase> block = Board().GetBlock({scan.col, BOARD_SIZE - 1 - scan.row});
        if (!block || !block->IsFreePlain() || block->GetColor() != color) continue;
        targets.emplace_back(block, vertical ? ROCKET_LEVEL_VERTICAL : ROCKET_LEVEL_HORIZONTAL);
        vertical = !vertical;
    }

    // Directions were dealt out before the shuffle, so rockets still alternate on the board
    // although they appear in random order.
    random.Shuffle(targets);
    // With 3 targets the changes come at beats 1, 2 and 3, and time ends at 4. FireOneByOne adds a
    // beat, so the first shot comes at beat 5.
    float time = UFO_BEAT;
    for (const auto& [block, level] : targets) {
        StartRoutine(MakeUFOLine(CellPosition(cell), block->Self().position, time));
        StartRoutine(toRockets ? ChangeToRocket(block, time, level) : ChangeToTNT(block, time));
        time += UFO_BEAT;
    }
    // Without targets nothing is fired, but FinishUFO still runs and gets a count of 0.
    if (!targets.empty()) StartRoutine(FireOneByOne(time, toRockets));
    FinishUFO(ufo, targets.size(), toRockets ? ShakeType::UFOxROCKET : ShakeType::UFOxTNT);
}

Routine IngameMatchManager::ChangeToTNT(Ref<BlockBase> block, float interval) {
    co_await Seconds(interval);
    // The block may be gone after the wait, and its cell is read only now in case it has moved.
    if (block) Board().ChangeToTNT(block->GetCell());
}

Routine IngameMatchManager::ChangeToRocket(Ref<BlockBase> block, float interval, int level) {
    co_await Seconds(interval);
    if (block && !State().IsSkipFinale()) Board().ChangeToRocket(block->GetCell(), level);
}

Routine IngameMatchManager::FireOneByOne(float interval, bool rockets) {
    co_await Seconds(interval + UFO_BEAT);
    // The board is searched again after each beat, because a shot can change what is still
    // waiting. A fired block has to leave READY_TO_PANG within that beat, or it would be found and
    // fired again.
    for (Ref<BlockBase> next = FirstWaiting(rockets); next; next = FirstWaiting(rockets)) {
        StartRoutine(TryNextCombo(next, CHAIN_DELAY));
        co_await Seconds(UFO_BEAT);
    }
}

// Handles one of the two blasts per call; isFirst picks the effect, the shake and a delay of 1.3 s
// or 0.6 s. The cell must hold TNT.
void IngameMatchManager::MatchTNTxTNT(Coordi cell, bool isFirst) {
    Board().GetBlock(cell).As<TNTBlock>()->ShowTNTxTNTPangFX(isFirst);
    boardShaker->Shake(isFirst ? ShakeType::TNTxTNT_FIRST : ShakeType::TNTxTNT_SECOND);
    const float delay = isFirst ? TNT_X_TNT_FIRST_DELAY : TNT_X_TNT_SECOND_DELAY;
    BlastSquare(cell, 2, isFirst, delay, delay);
}

void IngameMatchManager::MatchTNTxRocket(Coordi cell) {
    constexpr Timing ROWS{0.4f, 0.05f};
    constexpr Timing COLUMNS{0.6f, 0.05f};

    const Ref<SpecialBlock> centre = Board().GetBlock(cell).As<SpecialBlock>();
    boardShaker->Shake(ShakeType::TNTxROCKET);
    centre->ShowTNTxRocketPangFX();
    Board().BreakSoftCover(cell);
    HitRows(cell, 1, ROWS);
    HitColumns(cell, 1, COLUMNS);
    // The centre is marked only after the row and column hits have been dealt out, so those calls
    // meet it in its earlier state.
    centre->SetBlockState(BLOCK_STATE_TYPE::PANG);
    StartRoutine(TryPang(TNT_X_ROCKET_PANG_DELAY));
}

void IngameMatchManager::MatchRocketxRocket(Coordi cell) {
    constexpr Timing FLIGHT{0.4f, 0.05f};

    const Ref<RocketBlock> centre = Board().GetBlock(cell).As<RocketBlock>();
    boardShaker->Shake(ShakeType::ROCKETxROCKET);
    centre->ShowRocketxRocketPangFX();
    Board().BreakSoftCover(cell);
    HitRows(cell, 0, FLIGHT);
    HitColumns(cell, 0, FLIGHT);
    centre->SetBlockState(BLOCK_STATE_TYPE::PANG);
    StartRoutine(TryPang(ROCKET_X_ROCKET_PANG_DELAY));
}

}  // namespace solvanta
