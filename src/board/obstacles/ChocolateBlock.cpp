/*
 * Peels off layers as hits arrive, with the picture able to run ahead of the count.
 * TryCollectObstacle records a hit, PangFX may show the loss early, and TryObstaclePang takes the
 * layer off remainCount. shownCount tells whether the coming loss is on screen already, so the
 * effect does not play twice for one layer.
 */
#include "board/obstacles/ChocolateBlock.h"

#include "board/IngameImageManager.h"
#include "board/Managers.h"
#include "board/tiles/TileBase.h"
#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"

namespace solvanta {
namespace {

constexpr float CHOCOLATE_DESPAWN_SECONDS = 1.5f;

}  // namespace

void ChocolateBlock::Bind(Binder& bind) {
    ObstacleBlock::Bind(bind);
    bind.Field("fxChocolate", fxChocolate);
    bind.Field("fxWrapper", fxWrapper);
    bind.Field("wrapperColors", wrapperColors);
}

void ChocolateBlock::SetData(BLOCK_COLOR_TYPE color, int level) {
    colorType = color;
    obstacleType =
        IsRealColor(color) ? OBSTACLE_BLOCK_TYPE::COLORED_CHOCOLATE : OBSTACLE_BLOCK_TYPE::CHOCOLATE;
    remainCount = level == 0 ? MAX_LAYERS : level;
    fxWrapper->color = wrapperColors.at(Variety());
    ShowLayers(remainCount);
}

void ChocolateBlock::ShowLayers(int layers) {
    shownCount = layers;
    ShowIdleSprite(layers > 0);
    // The sprites lie in groups of five by variety: variety 2 with 3 layers is 2 * 5 + 3 - 1 = 12.
    if (layers > 0) idleSprite->sprite = Images().ChocolateBlock.at(Variety() * MAX_LAYERS + layers - 1);
}

void ChocolateBlock::SetBlockState(BLOCK_STATE_TYPE state) {
    if (state == BLOCK_STATE_TYPE::DROP) return;
    stateType = Withstand(state, remainCount);
    if (!IsIdle()) return;
    remainComboPang = 0;
    needPangFX = false;
}

bool ChocolateBlock::TryCollectObstacle(BLOCK_COLOR_TYPE color) {
    // A hit of NONE passes whatever the colour.
    if (IsRealColor(colorType) && color != colorType && color != BLOCK_COLOR_TYPE::NONE) return false;
    ++remainComboPang;
    needPangFX = true;
    SetBlockState(BLOCK_STATE_TYPE::OBSTACLE_PANG);
    return true;
}

bool ChocolateBlock::TryObstaclePang() {
    needPangFX = false;
    // This must come before the decrement, since ShowLostLayer works from the count before the
    // loss.
    ShowLostLayer();
    --remainCount;
    remainComboPang = std::max(remainComboPang - 1, 0);
    // With two hits on three layers, the first pass leaves 2 layers and 1 hit and returns false;
    // the second leaves 1 layer and no hits, and ends the wave.
    if (remainCount > 0 && remainComboPang > 0) return false;
    return EndWave(remainCount == 0);
}

void ChocolateBlock::PangFX() {
    if (std::exchange(needPangFX, false)) ShowLostLayer();
}

void ChocolateBlock::ShowLostLayer() {
    if (shownCount < remainCount) return;
    ShowLayers(remainCount - 1);
    if (remainCount > 1) {
        fxChocolate->SetFlag(fmt::format("Chocolate{}", remainCount));
    } else {
        Tile().PangChocolateBlockFX(colorType);
    }
    AudioController::Play(SoundCommon::INGAME_OBSTACLE_CHOCOLATE);
}

void ChocolateBlock::Pang() {
    DespawnAfter(CHOCOLATE_DESPAWN_SECONDS);
}

SOLVANTA_COMPONENT(ChocolateBlock);

}  // namespace solvanta
