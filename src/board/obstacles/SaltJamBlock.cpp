/*
 * Turns a map colour into a kind of jar or the salt shaker, which then decides the picture, the
 * sound and the effect.
 */
#include "board/obstacles/SaltJamBlock.h"

#include "board/IngameImageManager.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/tiles/TileBase.h"
#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"

namespace solvanta {

void SaltJamBlock::SetData(BLOCK_COLOR_TYPE color, int) {
    // The draw comes first, so that the kind, the picture and the accepted blasts follow the same
    // colour.
    if (color == BLOCK_COLOR_TYPE::RANDOM)
        color = static_cast<BLOCK_COLOR_TYPE>(Board().GetRandom().Range(0, COLOR_COUNT));
    colorType = color;
    // The jams are numbered like their colours.
    obstacleType = IsRealColor(color) ? static_cast<OBSTACLE_BLOCK_TYPE>(color) : OBSTACLE_BLOCK_TYPE::SALT;
    // The kind is also the picture's index, salt included, so the image list must keep the enum's
    // order.
    idleSprite->sprite = Images().SaltJamBlock.at(static_cast<int>(obstacleType));
}

void SaltJamBlock::ShowBreak() {
    AudioController::Play(IsSalt() ? SoundCommon::INGAME_OBSTACLE_SALT : SoundCommon::INGAME_OBSTACLE_JAM);
    Tile().PangSaltJamBlockFX(IsSalt() ? "FX_Salt" : fmt::format("FX_Jam{}", ColorLetter(colorType)));
}

SOLVANTA_COMPONENT(SaltJamBlock);

}  // namespace solvanta
