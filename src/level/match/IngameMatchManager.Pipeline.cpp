/*
 * Carries a blast from the cells it reaches to the moment the board can be tapped again. HitRows
 * and HitColumns feed cells to HitCell, which changes a block's state at once and starts a routine
 * that shows the hit after that cell's delay. TryPang then runs the gravity pass and gives the
 * input back. The routines share two counters, remainingPang and tntRemainingPang: whatever is
 * added to one must come off again, or the level stays busy.
 */
#include "level/match/IngameMatchManager.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/obstacles/Pumpkin2x2Block.h"
#include "board/pieces/RocketBlock.h"
#include "board/pieces/TNTBlock.h"
#include "board/pieces/UFOBlock.h"
#include "board/tiles/BlockCoverBase.h"
#include "engine/audio/AudioController.h"
#include "framework/sound/SoundCommon.h"
#include "level/IngameStateManager.h"

namespace solvanta {
namespace {

// PANG is not in the list, so a plain block that one sweep has taken is passed over by the next.
bool IsSweepTarget(const BlockBase& block) {
    using enum BLOCK_STATE_TYPE;
    const BLOCK_STATE_TYPE state = block.GetBlockState();
    return state == IDLE || state == READY_TO_PANG || state == OBSTACLE_PANG;
}

}  // namespace

void IngameMatchManager::HitCell(Sweep& sweep, Coordi cell, float delay) {
    const Ref<BlockBase> block = Board().GetBlock(cell);
    if (!block || !IsSweepTarget(*block)) return;

    // The order of these tests matters. A hard cover takes the hit in place of the block beneath
    // it, and a UFO has to be caught before IsSpecial, because a blast only shakes it and does not
    // set it off.
    if (block->TryCollectHardCover()) {
        StartRoutine(PlayPangFX(block, delay));
    } else if (block->GetSpecial() == SPECIAL_BLOCK_TYPE::UFO) {
        StartRoutine(TryShakeUFO(block, delay));
    } else if (block->IsSpecial()) {
        block->SetBlockState(BLOCK_STATE_TYPE::READY_TO_PANG);
        StartRoutine(TryNextCombo(block, delay));
    } else if (block->IsPlain()) {
        HitPlainBlock(sweep, block, delay);
    } else if (HitObstacle(block, sweep.origin)) {
        StartRoutine(PlayPangFX(block, delay));
    }
}

void IngameMatchManager::HitPlainBlock(Sweep& sweep, Ref<BlockBase> block, float delay) {
    block->SetBlockState(BLOCK_STATE_TYPE::PANG);
    // exchange returns the old value: the first plain block of a sweep finds false and starts the
    // sound, the later ones find true.
    if (!std::exchange(sweep.isSilent, true)) StartRoutine(TryGenericPangSound(delay));
    StartRoutine(PlayPangFX(block, delay));
}

bool IngameMatchManager::HitObstacle(Ref<BlockBase> obstacle, Coordi origin) {
    const bool taken = obstacle->TryCollectObstacle(BLOCK_COLOR_TYPE::NONE);
    // The pumpkin is given the origin of the blast, not its own cell, and whether or not the hit
    // was taken.
    if (const Ref<Pumpkin2x2Block> pumpkin = obstacle.As<Pumpkin2x2Block>()) pumpkin->SetDamageBaseXY(origin);
    return taken;
}

void IngameMatchManager::HitRows(Coordi origin, int reach, Timing timing) {
    Sweep sweep{origin};
    for (Coordi cell : ALL_CELLS) {
        // Reach 0 keeps to the origin's row, reach 1 takes three rows. The delay grows with the
        // column distance, so the hits run outwards both ways: with a timing of 0.1 and 0.03, a
        // cell three columns off is hit at 0.19 s.
        if (std::abs(cell.row - origin.row) <= reach) HitCell(sweep, cell, timing.At(cell.col - origin.col));
    }
}

void IngameMatchManager::HitColumns(Coordi origin, int reach, Timing timing) {
    Sweep sweep{origin};
    for (Coordi cell : ALL_CELLS) {
        if (std::abs(cell.col - origin.col) <= reach) HitCell(sweep, cell, timing.At(cell.row - origin.row));
    }
}

// Holds input while a blast plays out, then lets the board fall.
Routine IngameMatchManager::TryPang(float interval) {
    State().TouchLock(true);
    AddRemainingPang(1);
    co_await Seconds(interval);

    Board().PangBlocks(false);  // Still counted as busy, so the turn's upkeep waits for us.
    ReleaseInput();
}

void IngameMatchManager::ReleaseInput() {
    // The count must drop before IsBusy is asked, or this routine would still count itself and
    // leave the lock on. When blasts overlap, the earlier ones find the board busy and leave the
    // unlocking to a later one.
    RemoveRemainingPang();
    if (!IsBusy()) State().TouchLock(false);
}

void IngameMatchManager::RemoveRemainingPang() {
    // Stopping at zero keeps a surplus release from cancelling a hold that is taken later.
    remainingPang = std::max(remainingPang - 1, 0);
    if (remainingPang == 0 && tntRemainingPang == 0) Board().UpdateBlockImage(true);
}

void IngameMatchManager::RemoveTNTRemainingPang(float interval) {
    StartRoutine(TryRemoveTNTRemainingPang(interval));
}

Routine IngameMatchManager::TryRemoveTNTRemainingPang(float interval) {
    co_await Seconds(interval);
    tntRemainingPang = std::max(tntRemainingPang - 1, 0);
}

Routine IngameMatchManager::TryNextCombo(Ref<BlockBase> block, float interval) {
    // Held from before the wait until PangCombo has returned, so there is no idle gap between this
    // blast and the one it sets off.
    AddRemainingPang(1);
    co_await Seconds(interval);

    if (block && !State().IsSkipFinale()) block->PangCombo();
    RemoveRemainingPang();
}

// The gravity pass of an earlier blast may take the block or its cover before the interval is over.
Routine IngameMatchManager::PlayPangFX(Ref<BlockBase> block, float interval) {
    const Ref<BlockCoverBase> cover = Board().GetBlockCover(block->GetCell());
    const bool isIced = block->HasHardCover();
    // Under ice only the cover breaks and the block shows nothing. An obstacle without ice shows
    // its own effect and leaves the cover alone; other blocks do both.
    const bool coverBreaks = isIced || !block->IsObstacle();
    co_await Seconds(interval);

    if (!isIced && block && block->Self().IsActive()) block->PangFX();
    if (coverBreaks) Board().BreakCover(cover);
}

Routine IngameMatchManager::TryGenericPangSound(float interval) {
    co_await Seconds(interval);
    AudioController::Play(SoundCommon::INGAME_BLOCK_MATCH);
}

Routine IngameMatchManager::TryShakeUFO(Ref<BlockBase> block, float interval) {
    co_await Seconds(interval);
    if (block) block.As<UFOBlock>()->ShakeUFO();
}

// Shows a special's blast without setting it off.
Routine IngameMatchManager::SpecialPangDelay(Ref<BlockBase> block, float interval) {
    co_await Seconds(interval);
    if (!block || !block->IsOnBoard()) co_return;
    // Whatever is not a rocket is taken for a TNT, so a UFO must not be passed in.
    block->IsRocket() ? block.As<RocketBlock>()->ShowPangFX() : block.As<TNTBlock>()->ShowPangFX(false);
}

}  // namespace solvanta
