/*
 * Plays the sound of the break and leaves its visual effect to the tile under the pumpkin.
 */
#include "board/obstacles/PumpkinBlock.h"

#include "board/tiles/TileBase.h"
#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"

namespace solvanta {

void PumpkinBlock::ShowBreak() {
    AudioController::Play(SoundCommon::INGAME_OBSTACLE_PUMPKIN);
    Tile().PangPumpkinBlockFX();
}

SOLVANTA_COMPONENT(PumpkinBlock);

}  // namespace solvanta
