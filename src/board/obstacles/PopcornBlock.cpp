/*
 * Wears a popcorn piece down by one layer a wave. TryCollectObstacle records a hit, PangFX shows
 * the loss, and TryObstaclePang then does the counting. Returning to IDLE clears both flags and
 * opens the piece to the next wave.
 */
#include "board/obstacles/PopcornBlock.h"

#include "board/IngameImageManager.h"
#include "board/Managers.h"
#include "board/tiles/TileBase.h"
#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"

namespace solvanta {
namespace {

constexpr float POPCORN_DESPAWN_SECONDS = 0.1f;

}  // namespace

void PopcornBlock::Bind(Binder& bind) {
    ObstacleBlock::Bind(bind);
    bind.Field("fxPopcorn", fxPopcorn);
}

void PopcornBlock::SetData(BLOCK_COLOR_TYPE, int level) {
    obstacleType = OBSTACLE_BLOCK_TYPE::POPCORN;
    remainCount = level == 0 ? MAX_LAYERS : level;
    ShowLayers(remainCount);
}

void PopcornBlock::ShowLayers(int layers) {
    ShowIdleSprite(layers > 0);
    if (layers > 0) idleSprite->sprite = Images().PopcornBlock.at(layers - 1);
}

void PopcornBlock::SetBlockState(BLOCK_STATE_TYPE state) {
    // While layers are left, a PANG becomes a mere hit here.
    stateType = Withstand(state, remainCount);
    if (IsIdle()) needPang = needPangFX = false;
}

bool PopcornBlock::TryCollectObstacle(BLOCK_COLOR_TYPE) {
    if (needPang) return false;
    needPang = needPangFX = true;
    SetBlockState(BLOCK_STATE_TYPE::OBSTACLE_PANG);
    return true;
}

bool PopcornBlock::TryObstaclePang() {
    PangFX();
    // The count must drop before EndWave sets the state, because SetBlockState reads it: with 1
    // layer it reaches 0 and PANG passes.
    return EndWave(--remainCount == 0);
}

void PopcornBlock::PangFX() {
    if (!std::exchange(needPangFX, false)) return;
    AudioController::Play(SoundCommon::INGAME_OBSTACLE_POPCORN);
    // The layer is not yet subtracted at this point. With 3 left, the picture for 2 is shown and
    // the flag is "Popcorn03".
    ShowLayers(remainCount - 1);
    if (remainCount > 1) {
        fxPopcorn->SetFlag(fmt::format("Popcorn0{}", remainCount));
    } else {
        Tile().PangPopcornBlockFX();
    }
}

void PopcornBlock::Pang() {
    DespawnAfter(POPCORN_DESPAWN_SECONDS);
}

SOLVANTA_COMPONENT(PopcornBlock);

}  // namespace solvanta
