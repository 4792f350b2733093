/*
 * Plays the effects of pieces breaking on a tile, and sends copies of collected pieces to their
 * goals. Most methods start a timed board effect at the tile's cell, some with a sound or an
 * animator flag. A TNT blast runs as a routine because its effect may start late and gets its flag
 * a moment after it appears. ShowCollectEffect instead spawns a block of its own and leaves the
 * tile's block alone.
 */
#include "board/tiles/TileBase.h"
#include "board/GAME_STATIC_VARS.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/effects/BoardEffect.h"
#include "board/effects/GoalFlight.h"
#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"

namespace solvanta {
namespace {

// How long each effect stays, in seconds.
constexpr float CRUSH_TIME = 0.5f;
constexpr float ROCKET_TIME = 1.083f;
constexpr float BOOM_FLASH_TIME = 0.05f;
constexpr float BOOM_TIME = 0.65f;
constexpr float ROCKET_X_ROCKET_TIME = 1.2f;
constexpr float TNT_X_ROCKET_TIME = 1.7f;
constexpr float BREAK_TIME = 0.8f;
constexpr float PUMPKIN_TIME = 1;

// A block's copy springs out of the burst, so that it neither hides that nor passes for a piece of the board.
constexpr float FLIGHT_START_SCALE = 0.2f;
constexpr float FLIGHT_SCALE = 0.8f;
constexpr float FLIGHT_TILT = 25;

}  // namespace

void TileBase::PangGenericBlockFX(std::string_view fxName) {
    PlayBoardEffect(fxName, CellPosition(cell), CRUSH_TIME);
}

void TileBase::PangRocketBlockFX(SPECIAL_BLOCK_TYPE type) {
    // The block is only hidden, not taken off the tile, and the tile may already be empty.
    if (block) block->Self().SetActive(false);
    const bool horizontal = type == SPECIAL_BLOCK_TYPE::ROCKET_HOR;
    PlayBoardEffect("FX_BlockRocket", CellPosition(cell), ROCKET_TIME,
                    horizontal ? "BlockRocketActionH" : "BlockRocketActionV");
}

void TileBase::PangTNTBlockFX(TNT_BLAST type, float delay) {
    StartRoutine(Boom(type, delay));
}

Routine TileBase::Boom(TNT_BLAST type, float delay) {
    // Without a delay the effect appears at once instead of going through a wait.
    if (delay > 0) co_await Seconds(delay);
    // It lives for both phases together, 0.05 + 0.65 = 0.7 seconds, because the flag is set only
    // after the first.
    const Ref<Object> effect =
        PlayBoardEffect("FX_BlockTNTBoom", CellPosition(cell), BOOM_FLASH_TIME + BOOM_TIME);
    co_await Seconds(BOOM_FLASH_TIME);
    // The effect may be gone after the wait, so the reference is tested again.
    if (effect)
        effect->Get<Animator>()->SetFlag(type == TNT_BLAST::SINGLE ? "BlockTNTBoom" : "BlockTNTxTNTBoom");
}

void TileBase::PangRocketxRocketFX() {
    AudioController::Play(SoundCommon::INGAME_ROCKET_X_ROCKET_SHOOT);
    PlayBoardEffect("FX_BlockRocketxRocket", CellPosition(cell), ROCKET_X_ROCKET_TIME, "BlockRocketxRocket");
}

void TileBase::PangTNTxRocketFX() {
    AudioController::Play(SoundCommon::INGAME_TNT_X_ROCKET_SHOOT);
    PlayBoardEffect("FX_BlockRocketxTNT", CellPosition(cell), TNT_X_ROCKET_TIME, "BlockRocketxTNT");
}

void TileBase::PangSaltJamBlockFX(std::string_view fxName) {
    PlayBoardEffect(fxName, CellPosition(cell), BREAK_TIME);
}

void TileBase::PangPumpkinBlockFX() {
    PlayBoardEffect("FX_Pumpkin1", CellPosition(cell), PUMPKIN_TIME);
}

void TileBase::PangPumpkin2x2BlockFX(bool isFinal) {
    // The effect is shifted from this one cell to suit a piece that covers four.
    PlayBoardEffect(isFinal ? "FX_Pumpkin2_1" : "FX_Pumpkin2_2", CellPosition(cell, OFFSET_2X2),
                    PUMPKIN_TIME);
}

void TileBase::PangJellyBlockFX() {
    PlayBoardEffect("FX_Jelly", CellPosition(cell), BREAK_TIME, "JellyPop");
}

void TileBase::PangChocolateBlockFX(BLOCK_COLOR_TYPE color) {
    // A real colour other than RANDOM gives "Chocolate1_" and its letter, and a colour that is
    // neither gives plain "Chocolate1".
    std::string flag = color == BLOCK_COLOR_TYPE::RANDOM ? "" : "Chocolate1";
    if (IsRealColor(color)) flag += fmt::format("_{}", ColorLetter(color));
    PlayBoardEffect("FX_Chocolate", CellPosition(cell), BREAK_TIME, flag);
}

void TileBase::PangPopcornBlockFX() {
    PlayBoardEffect("FX_Popcorn", CellPosition(cell), BREAK_TIME, "Popcorn01");
}

void TileBase::PangBlockCoverFX(OBSTACLE_BLOCK_TYPE type) {
    const bool isIce = type == OBSTACLE_BLOCK_TYPE::ICECUBE;
    // Other obstacles leave here with neither sound nor effect.
    if (!isIce && type != OBSTACLE_BLOCK_TYPE::BUBBLE) return;
    AudioController::Play(isIce ? SoundCommon::INGAME_OBSTACLE_ICECUBE : SoundCommon::INGAME_OBSTACLE_BUBBLE);
    PlayBoardEffect(isIce ? "FX_IceCube" : "FX_Bubble", CellPosition(cell), BREAK_TIME);
}

void TileBase::PangBringDownFX(Vec2 position) {
    PlayBoardEffect("FX_BringDown", position, BREAK_TIME);
}

void TileBase::ShowCollectEffect(const std::string& code, Vec2 goalPosition, int goalIndex, bool scaleDown) {
    const IngameMapCode& piece = Board().GetMapCode(code);
    const Vec2 start = CellPosition(cell, scaleDown ? OFFSET_BRING_DOWN_2X2 : Vec2());
    // The copy is not put into the tile's block field, so the board's own piece is not replaced by
    // it.
    const Ref<BlockBase> copy = Board().SpawnBlock({piece.name, piece.color, 0}, start);
    Object& object = copy->Self();

    // Plain pieces start at 0.2 and grow; the others start at the scale they were spawned with.
    if (copy->IsPlain()) object.scale = Vec2(FLIGHT_START_SCALE);
    // A 2x2 piece ends at 0.4, half the scale of a small one. With scaleDown the change lasts the
    // whole flight, otherwise its first half.
    tween::Scale(object, piece.Is2x2() ? FLIGHT_SCALE / 2 : FLIGHT_SCALE,
                 GOAL_FLIGHT_SECONDS / (scaleDown ? 1 : 2))
        .SetEase(scaleDown ? Ease::InQuad : Ease::OutBack);
    // Neighbouring cells lean opposite ways: (2, 3) has the odd sum 5 and tilts by 25, (2, 2) by
    // -25.
    const float tilt = (cell.col + cell.row) % 2 ? FLIGHT_TILT : -FLIGHT_TILT;
    // Two loops of half a flight tilt the piece and bring it back, so it arrives at its starting
    // angle.
    tween::Rotate(object, tilt, GOAL_FLIGHT_SECONDS / 2).SetLoops(2, LoopType::Yoyo);
    FlyToGoal(object, goalPosition, goalIndex);
}

}  // namespace solvanta
