/*
 * Turns the data of a level into a playable board. StartLevel parses the layout, clears what the
 * last level left, and then sets goals, refill supply, tiles with their blocks, covers, star
 * scores and the number of moves, in that order. The order matters, because blocks report to the
 * supply and covers need tiles to lie on. StartLevelDirect only clears the board and builds the
 * request for a level's data, which it returns to its caller.
 */
#include "board/IngameMapManager.h"
#include "board/GAME_STATIC_VARS.h"
#include "board/Managers.h"
#include "board/map/DataParsingManager.h"
#include "board/pieces/BlockBase.h"
#include "board/tiles/BlockCoverBase.h"
#include "board/tiles/BoardFrame.h"
#include "board/tiles/TileBase.h"
#include "data/state/GameGlobalData.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/core/Log.h"
#include "engine/scene/Spawner.h"
#include "level/IngameStateManager.h"
#include "platform/Json.h"

namespace solvanta {

void IngameMapManager::StartLevel() {
    const LevelData& level = ZezuVirurGlobalDataStorage::Instance()->loadLevelData;
    const LevelLayout layout = LevelLayout::Parse(level);

    ResetLevel();
    SetGoals(layout, level.goal_data);
    supply = RefillSupply(layout);  // Before the blocks, whose random colours it limits.
    SetBlocks(layout);
    SetBlockCovers(layout);
    State().SetGoalScore(level.star_point_1, level.star_point_2, level.star_point_3);
    // A challenge level whose moves_crystal is 0 uses the ordinary number of moves.
    const bool isChallenge = GameGlobalData::Get().isChallenge && level.moves_crystal != 0;
    State().SetMoveCount(isChallenge ? level.moves_crystal : level.move, false);
}

platform::Json IngameMapManager::StartLevelDirect(int level) {
    ResetLevel();
    return platform::Json::Object(
        {{"cmd", "get_data"},
         {"id", 0},
         {"params", platform::Json::Object({{"op", "select"},
                                            {"from", "spec_game"},
                                            {"where", platform::Json::Object({{"gid", level}})}})}});
}

void IngameMapManager::ResetLevel() {
    // Taken by reference, so that clearing the entry empties the board's own slot. The cover and
    // the block are taken off before their tile goes back to the pool.
    for (Ref<TileBase>& tile : tiles) {
        if (!tile) continue;
        if (const Ref<BlockCoverBase> cover = tile->PopBlockCover()) pool->Despawn(cover->Self());
        if (const Ref<BlockBase> block = tile->PopBlock()) block->Despawn();
        pool->Despawn(tile->Self());
        tile = {};
    }
    supply = {};
    // SetBlocks can only switch this flag on, so without the reset a jelly level would mark all
    // the levels after it.
    isJellyLevel = false;
}

bool IngameMapManager::ValidateResJson(const platform::Json& reply) {
    if (reply.Size() == 0) Log::Info("error");
    return reply.At(0)["valid"].AsString() != "false";
}

void IngameMapManager::SetGoals(const LevelLayout& layout, const std::string& goalData) {
    GameGlobalData::Get().collectList = DataParsingManager::ConvertCollectObjectString(goalData);
    State().SetGoalNum(layout.goalNum);
    for (const LevelLayout::Goal& goal : layout.goals) State().SetGoal(goal.slot, goal.code, goal.count);
}

void IngameMapManager::SetBlocks(const LevelLayout& layout) {
    GAME_STATIC_VARS::Get().CentreOn(layout.min, layout.max);
    for (Coordi cell : ALL_CELLS) {
        // The entry in tiles stays null here, and this is how GetBlock and the gravity pass come
        // to see a hole.
        if (!layout.At(cell).hasTile) continue;
        Ref<TileBase>& tile = tiles[cell.Index()];
        tile = pool->Spawn("BackgroundTile", CellPosition(cell), backgroundTileContainer)->Get<TileBase>();
        tile->SetXY(cell);

        const std::string& code = layout.At(cell).block;
        if (code.empty()) continue;
        isJellyLevel |= code == "ojl";
        const IngameMapCode& piece = codeDic.at(code);
        const Vec2 offset = code == "bd2" ? OFFSET_BRING_DOWN_2X2 : piece.Is2x2Base() ? OFFSET_2X2 : Vec2();
        tile->SetIdleBlock(SpawnBlock(piece, CellPosition(cell, offset)));
        // The supply hears of each block placed here, so it must already have been built from this
        // same layout.
        supply.TryDecreaseDropableGoalCount(code);
    }
    // Runs after all blocks are placed, because a colour spreads to neighbours that have to be
    // there. One random colour is drawn for each connected group.
    for (const Ref<BlockBase>& block : GetBlocks()) {
        if (block->isNeedClusterColorSet()) SetClusterColor(block->GetCell(), GetRandomDropRates());
    }
    ChangeRocketCodeDic();
    frame->Fit(layout);
    FitIncomingMask(layout);
}

// The mask is centred on the board like its container, so only its top edge is meant: it reaches as far
// below, and far beyond the sides.
void IngameMapManager::FitIncomingMask(const LevelLayout& layout) {
    constexpr float WIDE = 4 * BOARD_SIZE * CELL_PIXELS;
    // The centre of the top row plus half a cell gives the upper edge of the board, which
    // LateUpdate compares with falling blocks. An edge at 400 makes the mask 800 high, from 400
    // down to -400.
    boardTop = CellPosition(layout.max).y + CELL_PIXELS / 2;
    incomingContainer->SetSize({WIDE, 2 * std::abs(boardTop)});
}

void IngameMapManager::SetClusterColor(Coordi cell, BLOCK_COLOR_TYPE color) {
    const Ref<BlockBase> block = GetBlock(cell);
    if (!block || !block->isNeedClusterColorSet()) return;
    // The colour is set before the recursion. A block that has its colour no longer asks for one,
    // which is what stops neighbours from calling each other forever.
    block->SetData(color, 1);
    for (Coordi next : cell.Neighbours()) SetClusterColor(next, color);
}

// A rocket that falls in arrives during a turn, and should not spin round as that same turn ends.
void IngameMapManager::ChangeRocketCodeDic() {
    // Refill looks its rockets up in codeDic, so they get these levels. The values come from
    // constants and are not negated in place, so a second call changes nothing.
    codeDic.at("srh").level = -ROCKET_LEVEL_HORIZONTAL;
    codeDic.at("srv").level = -ROCKET_LEVEL_VERTICAL;
    codeDic.at("srr").level = ROCKET_LEVEL_RANDOM_RESTING;
}

void IngameMapManager::SetBlockCovers(const LevelLayout& layout) {
    for (Coordi cell : ALL_CELLS) {
        const std::string& code = layout.At(cell).cover;
        if (code.empty()) continue;
        const Ref<Object> cover = pool->Spawn(codeDic.at(code).name, CellPosition(cell), blockCoverContainer);
        GetTile(cell)->SetBlockCover(cover->Get<BlockCoverBase>());
    }
}

BLOCK_COLOR_TYPE IngameMapManager::GetUsedColorInMap() {
    std::vector<BLOCK_COLOR_TYPE> colors;
    for (const Ref<BlockBase>& block : GetFreeBlocks()) {
        // Each colour is listed once, so a colour with ten blocks is as likely as one with a
        // single block.
        if (std::ranges::count(colors, block->GetColor()) == 0) colors.push_back(block->GetColor());
    }
    return colors.empty() ? GetRandomDropRates() : colors[random.Range(0, static_cast<int>(colors.size()))];
}

}  // namespace solvanta
