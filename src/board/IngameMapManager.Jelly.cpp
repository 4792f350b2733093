/*
 * Spreads jelly by one cell. TryAddJelly takes the best CheckNextBlock value among all jellies,
 * collects the cells that have this appeal and border a usable jelly, and lets chance pick one.
 * AddJelly then spawns the new block and hands it to the tile of that cell.
 */
#include "board/IngameMapManager.h"
#include "board/GAME_STATIC_VARS.h"
#include "board/obstacles/JellyBlock.h"
#include "board/tiles/TileBase.h"

namespace solvanta {
namespace {

constexpr int SPREADING_JELLY = 1;  // The level that keeps a jelly hidden until it has grown.

bool IsJelly(const Ref<BlockBase>& block) {
    return block && block->GetObstacle() == OBSTACLE_BLOCK_TYPE::JELLY;
}

}  // namespace

void IngameMapManager::TryAddJelly() {
    int best = JellyBlock::NO_ROOM;
    for (const Ref<BlockBase>& block : GetBlocks()) {
        if (IsJelly(block)) best = std::max(best, block.As<JellyBlock>()->CheckNextBlock());
    }
    if (best == JellyBlock::NO_ROOM) return;

    std::vector<Coordi> candidates;
    for (Coordi cell : ALL_CELLS) {
        // IsNextJelly drops cells of equal appeal that no jelly can reach.
        if (JellyBlock::Appeal(cell) == best && IsNextJelly(cell) >= 0) candidates.push_back(cell);
    }
    AddJelly(candidates[random.Range(0, static_cast<int>(candidates.size()))]);
}

void IngameMapManager::AddJelly(Coordi cell) {
    if (!IsTileExist(cell)) return;
    isJellyFX = true;
    const IngameMapCode jelly{"JellyBlock", BLOCK_COLOR_TYPE::NONE, SPREADING_JELLY};
    GetTile(cell)->SetNewJellyBlock(SpawnBlock(jelly, CellPosition(cell)).As<JellyBlock>());
}

// Gives the index in SOURCES of the first jelly without a hard cover, or -1. Cells past the edge
// need no check, because GetBlock answers null there and IsJelly accepts null.
int IngameMapManager::IsNextJelly(Coordi cell) const {
    for (int direction = 0; direction < std::ssize(JellyBlock::SOURCES); ++direction) {
        const Ref<BlockBase> block = GetBlock(cell + JellyBlock::SOURCES[direction]);
        if (IsJelly(block) && !block->HasHardCover()) return direction;
    }
    return -1;
}

int IngameMapManager::GetJellyCount() const {
    return static_cast<int>(std::ranges::count_if(GetBlocks(), IsJelly));
}

}  // namespace solvanta
