/*
 * Gathers the hits on four cells into the counter of the base. The parts reach the base through
 * startingBlock, and damageBases holds the distinct sources that have not been counted yet.
 * TakeDamage empties that list, so the delayed effect and the gravity pass can both call it
 * without counting a hit twice.
 */
#include "board/obstacles/Pumpkin2x2Block.h"

#include "board/IngameImageManager.h"
#include "board/tiles/TileBase.h"
#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"
#include "level/IngameStateManager.h"

namespace solvanta {
namespace {

constexpr float DAMAGE_DELAY = 0.15f;
constexpr float PUMPKIN_DESPAWN_SECONDS = 2;

}  // namespace

void Pumpkin2x2Block::Bind(Binder& bind) {
    ObstacleBlock::Bind(bind);
    bind.Field("fxPumpkin", fxPumpkin);
}

void Pumpkin2x2Block::SetData(BLOCK_COLOR_TYPE, int level) {
    obstacleType = OBSTACLE_BLOCK_TYPE::PUMPKIN_2X2;
    SetPart(level);
    // With nothing left to withstand, a part accepts PANG at once.
    if (!isLeftBottom()) remainCount = 0;
}

void Pumpkin2x2Block::SetBlockState(BLOCK_STATE_TYPE state) {
    // The base never falls, and a part ignores every state but its removal.
    const bool isTaken = isLeftBottom() ? state != BLOCK_STATE_TYPE::DROP : state == BLOCK_STATE_TYPE::PANG;
    if (isTaken) stateType = Withstand(state, remainCount);
}

bool Pumpkin2x2Block::TryCollectObstacle(BLOCK_COLOR_TYPE color) {
    // Colour blasts are refused; NONE marks a special or an item.
    if (color != BLOCK_COLOR_TYPE::NONE) return false;
    startingBlock->SetBlockState(BLOCK_STATE_TYPE::OBSTACLE_PANG);
    return true;
}

void Pumpkin2x2Block::SetDamageBaseXY(Coordi source) {
    std::vector<Coordi>& sources = startingBlock.As<Pumpkin2x2Block>()->damageBases;
    if (std::ranges::count(sources, source) == 0) sources.push_back(source);
}

bool Pumpkin2x2Block::TryObstaclePang() {
    TakeDamage();
    return EndWave(remainCount == 0);
}

void Pumpkin2x2Block::PangFX() {
    // If the gravity pass comes before the delay is over, this call finds the list empty and does
    // nothing.
    if (startingBlock)
        tween::After(DAMAGE_DELAY, {startingBlock.As<Pumpkin2x2Block>().Get(), &Pumpkin2x2Block::TakeDamage});
}

void Pumpkin2x2Block::TakeDamage() {
    // Surplus sources are cut off: three of them against 2 remaining hits do 2 damage, so the
    // count cannot fall below 0.
    const int damage = std::min(static_cast<int>(damageBases.size()), remainCount);
    damageBases.clear();
    if (damage == 0) return;

    remainCount -= damage;
    if (remainCount > 0) {
        idleSprite->sprite = Images().Pumpkin2x2Block.at(remainCount - 1);
        fxPumpkin->Play("Crack");
    } else {
        ShowIdleSprite(false);
    }
    Tile().PangPumpkin2x2BlockFX(remainCount == 0);
    AudioController::Play(SoundCommon::INGAME_OBSTACLE_PUMPKIN);
}

void Pumpkin2x2Block::Pang() {
    if (isLeftBottom()) {
        // Only the base reports to the goals, so the four cells count as one pumpkin.
        State().CollectBlock(this);
        PangParts();
    }
    DespawnAfter(PUMPKIN_DESPAWN_SECONDS);
}

SOLVANTA_COMPONENT(Pumpkin2x2Block);

}  // namespace solvanta
