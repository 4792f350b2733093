/*
 * Carries out three items on a chosen cell: a punch that hits one block, and two darts that sweep
 * a whole row or column. Each shakes the board, plays its effect and sound, deals out hits and
 * hands over to TryPang with a delay of its own. The punch can also end early, and then puts the
 * item away itself.
 */
#include "level/match/IngameMatchManager.h"
#include "board/GAME_STATIC_VARS.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/effects/BoardEffect.h"
#include "board/pieces/BlockBase.h"
#include "engine/audio/AudioController.h"
#include "level/IngameStateManager.h"

namespace solvanta {
namespace {

constexpr int LAST = BOARD_SIZE - 1;
constexpr float PUNCH_PANG_DELAY = 0.833f;
constexpr float DART_PANG_DELAY = 1.6f;
constexpr float PUNCH_FX_SECONDS = 1.633f;
constexpr float DART_HOR_FX_SECONDS = 2.3f;
constexpr float DART_VER_FX_SECONDS = 1.9f;

}  // namespace

void IngameMatchManager::UseItemPunchGun(Coordi cell) {
    boardShaker->Shake(ShakeType::PUNCH_GUN);
    const Ref<BlockBase> block = Board().GetBlock(cell);
    // On an empty cell only the shake is seen, and no TryPang follows.
    if (!block) return State().RemoveSelectedItem();

    PlayBoardEffect("FX_IngameItemHandHammer_tressmoor", CellPosition(cell), PUNCH_FX_SECONDS,
                    "PunchGunBoom");
    AudioController::Play("kd_sfx_in_item_hammer");
    // A hard cover takes the punch in place of the block under it. A bring-down piece is left
    // unmarked, yet TryPang still runs.
    if (!block->TryCollectHardCover() && !block->IsBringDown()) {
        if (!block->IsObstacle()) {
            block->SetBlockState(BLOCK_STATE_TYPE::PANG);
        } else if (!HitObstacle(block, cell)) {
            // No turn follows that would put the item away, and the next tap would pay for it again.
            return State().RemoveSelectedItem();
        }
    }
    StartRoutine(TryPang(PUNCH_PANG_DELAY));
}

void IngameMatchManager::UseItemDartHor(Coordi cell) {
    constexpr Timing FLIGHT{0.7f, 0.1f};
    boardShaker->Shake(ShakeType::DART_HOR);
    PlayBoardEffect("FX_IngameItemCleaner_tressmoor", CellPosition({LAST, cell.row}), DART_HOR_FX_SECONDS);
    AudioController::Play("kd_sfx_in_item_vacuum");
    // The dart enters at the last column and flies towards column 0, so distance 0 is column LAST.
    HitWithDart(cell, {LAST, cell.row}, {-1, 0}, FLIGHT);
}

void IngameMatchManager::UseItemDartVer(Coordi cell) {
    constexpr Timing FLIGHT{0.15f, 0.18f};
    boardShaker->Shake(ShakeType::DART_VER);
    PlayBoardEffect("FX_IngameItemHammer_tressmoor", CellPosition({cell.col, LAST}), DART_VER_FX_SECONDS);
    AudioController::Play("kd_sfx_in_item_drill");
    HitWithDart(cell, {cell.col, LAST}, {0, -1}, FLIGHT);
}

// The cells are marked against the dart's flight: a showcase's base takes its hit only before its parts do.
void IngameMatchManager::HitWithDart(Coordi origin, Coordi first, Coordi step, Timing timing) {
    Sweep sweep{.origin = origin, .isSilent = true};
    for (int distance = LAST; distance >= 0; --distance) {
        const Coordi cell = first + Coordi{step.col * distance, step.row * distance};
        const Ref<BlockBase> block = Board().GetBlock(cell);
        // The delay comes from the distance along the flight, so marking the far end first does
        // not change when a cell is hit. Empty cells and blocks that are not idle are passed over.
        if (block && block->IsIdle()) HitCell(sweep, cell, timing.At(distance));
    }
    StartRoutine(TryPang(DART_PANG_DELAY));
}

}  // namespace solvanta
