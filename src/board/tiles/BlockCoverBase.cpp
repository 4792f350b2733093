/*
 * Keeps a cover's drawing order in step with its row and breaks it once. SetSortingOrder stores
 * the resting order, from which the raised one is worked out.
 */
#include "board/tiles/BlockCoverBase.h"

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/tiles/TileBase.h"
#include "engine/assets/Binder.h"

namespace solvanta {

void BlockCoverBase::Bind(Binder& bind) {
    bind.Field("idleSprite", idleSprite);
}

void BlockCoverBase::SetSortingOrder(int row) {
    // Row 3 rests at -33 + 6 = -27.
    originalSortingOrder = baseSortOrder + 2 * row;
    Self().order = originalSortingOrder;
}

void BlockCoverBase::SetBlockCoverOrderUp() {
    // Taking the base away leaves twice the row, so row 3 rises from -27 to 8.
    Self().order = originalSortingOrder - baseSortOrder + 2;
}

void BlockCoverBase::SetBlockCoverOrderOriginal() {
    Self().order = originalSortingOrder;
}

void BlockCoverBase::PangBlockCoverFX() {
    if (!std::exchange(isNeedPangFX, false)) return;
    idleSprite->SetActive(false);
    Board().GetTile(cell)->PangBlockCoverFX(GetObstacle());
}

SOLVANTA_COMPONENT(BubbleBlockCover);
SOLVANTA_COMPONENT(IceCubeBlockCover);

}  // namespace solvanta
