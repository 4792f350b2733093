/*
 * Settles which way a rocket points, flips it on later turns, and hands its firing to level play.
 * SetData derives specialType from the level, and PangCombo and ShowPangFX then read that field to
 * choose row or column. ChangeDirection swaps the field and turns the picture with it. Bind has to
 * run before SetData, which writes to the bound sprite and animator.
 */
#include "board/pieces/RocketBlock.h"

#include "board/IngameImageManager.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/tiles/TileBase.h"
#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"
#include "level/match/IngameMatchManager.h"
#include "level/tutorial/IngameTutorialManager.h"

namespace solvanta {
namespace {

constexpr double ROCKET_CREATION_SECONDS = 0.75;
constexpr float TURN_SECONDS = 0.5f;
constexpr float QUARTER_TURN = 90;

bool PointsUp(int level) {
    // Tutorial boards get a vertical rocket before any random number is drawn.
    if (Tutorial().IsTutorialState()) return true;
    if (level == ROCKET_LEVEL_RANDOM || level == ROCKET_LEVEL_RANDOM_RESTING)
        return Board().GetRandom().Range(0, 2) == 1;
    // The sign plays no part in the direction: a level and its negative point the same way.
    // SetData reads the sign for another purpose.
    return std::abs(level) == ROCKET_LEVEL_VERTICAL;
}

}  // namespace

void RocketBlock::Bind(Binder& bind) {
    SpecialBlock::Bind(bind);
    bind.Field("fxRocket", fxRocket);
}

void RocketBlock::SetData(BLOCK_COLOR_TYPE, int level) {
    const bool vertical = PointsUp(level);
    specialType = vertical ? SPECIAL_BLOCK_TYPE::ROCKET_VER : SPECIAL_BLOCK_TYPE::ROCKET_HOR;
    // A negative level makes the rocket sit out the first ChangeDirection call, while zero or
    // above lets it turn at once.
    needChangeDirection = level >= 0;
    idleSprite->sprite = Images().RocketBlock.at(vertical ? 1 : 0);
    fxRocket->SetFlag(vertical ? "BlockRocketCreationV" : "BlockRocketCreationH");
    LockFor(ROCKET_CREATION_SECONDS);
}

void RocketBlock::Fire() {
    Match().TryRocketMatch(cell);
}

void RocketBlock::PangCombo() {
    if (stateType != BLOCK_STATE_TYPE::READY_TO_PANG) return;
    specialType == SPECIAL_BLOCK_TYPE::ROCKET_HOR ? Match().MatchRocketHor(cell)
                                                  : Match().MatchRocketVer(cell);
}

void RocketBlock::ChangeDirection() {
    using enum SPECIAL_BLOCK_TYPE;
    // Reading the flag also sets it, so a resting rocket skips one call and turns on the next.
    if (!std::exchange(needChangeDirection, true)) return;
    specialType = specialType == ROCKET_HOR ? ROCKET_VER : ROCKET_HOR;

    // The angle is never wrapped, so that the rocket keeps turning the same way round.
    rotateDegree -= QUARTER_TURN;
    // The target is an absolute angle: three turns from 0 aim at -90, -180 and -270.
    tween::Rotate(idleSprite->Self(), rotateDegree, TURN_SECONDS);
}

void RocketBlock::ShowPangFX() {
    AudioController::Play(SoundCommon::INGAME_ROCKET_SHOOT);
    Tile().PangRocketBlockFX(specialType);
}

void RocketBlock::ShowTNTxRocketPangFX() {
    ShowIdleSprite(false);
    Tile().PangTNTxRocketFX();
}

void RocketBlock::ShowRocketxRocketPangFX() {
    ShowIdleSprite(false);
    Tile().PangRocketxRocketFX();
}

SOLVANTA_COMPONENT(RocketBlock);

}  // namespace solvanta
