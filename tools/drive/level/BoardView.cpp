/*
 * Reads the live board in three forms: a BoardModel for the bot, rows of symbols and JSON for
 * people, and a check that what is drawn agrees with what the board holds. All of them ask the
 * managers afresh and keep nothing, so a result describes the moment of the call. They need a
 * level to be loaded, which IsInLevel tells. The check is meant for a board at rest, since a block
 * in mid-fall would be reported as misplaced.
 */
#include "drive/level/BoardView.h"

#include "board/GAME_STATIC_VARS.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/map/GoalKind.h"
#include "board/obstacles/DomePlateBlock.h"
#include "board/tiles/TileBase.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "framework/scene/EnumSceneNames.h"
#include "level/IngameStateManager.h"

namespace solvanta::drive {
namespace {

using Obstacle = OBSTACLE_BLOCK_TYPE;
using platform::Json;

// Goes from the plain case to the rare one: empty, plain colour, special, then obstacle.
std::string BlockSymbol(const Ref<BlockBase>& block) {
    if (!block) return "_";
    if (block->IsPlain()) return std::string(1, ColorLetter(block->GetColor()));
    switch (block->GetSpecial()) {
        case SPECIAL_BLOCK_TYPE::ROCKET_HOR: return "srh";
        case SPECIAL_BLOCK_TYPE::ROCKET_VER: return "srv";
        case SPECIAL_BLOCK_TYPE::TNT: return "st";
        // The colour is counted from 1 here, so the colour with value 0 gives "su1".
        case SPECIAL_BLOCK_TYPE::UFO: return fmt::format("su{}", static_cast<int>(block->GetColor()) + 1);
        case SPECIAL_BLOCK_TYPE::NONE: break;
    }
    // A block of several cells is named once, at its lower left; its other cells show a plus.
    if (!block->isLeftBottom()) return "+";
    if (block->GetObstacle() == Obstacle::BRING_DOWN_2X2) return "bd2";
    if (block->GetObstacle() == Obstacle::PUMPKIN_2X2) return "opu2";
    // The entry is read as soon as it is found, so an obstacle not handled above must be listed in
    // GoalKinds.
    return std::string(std::ranges::find(GoalKinds(), block->GetObstacle(), &GoalKind::obstacle)->code);
}

// A missing tile is a dot and an empty tile an underscore. A hard cover puts the symbol in square
// brackets, another cover in round ones, so an empty tile under a soft cover is "(_)".
std::string CellSymbol(Coordi cell) {
    if (!Board().IsTileExist(cell)) return ".";
    std::string symbol = BlockSymbol(Board().GetBlock(cell));
    const Ref<BlockCoverBase> cover = Board().GetBlockCover(cell);
    if (!cover) return symbol;
    return cover->IsHardCover() ? "[" + symbol + "]" : "(" + symbol + ")";
}

// One active picture with a sprite is enough. Transparency and position are not looked at.
bool IsDrawn(const Object& object) {
    return std::ranges::any_of(
        object.GetAllInChildren<SpriteRenderer>(),
        [](const Ref<SpriteRenderer>& picture) { return picture->sprite && picture->Self().IsActive(); });
}

// Returns the first thing wrong, or an empty string. The order matters: the later tests make sense
// only for a block that is on the board and drawn.
std::string FaultOf(const BlockBase& block) {
    if (!block.IsOnBoard()) return IsDrawn(block.Self()) ? "shows, but is on no tile" : "";
    // The other cells of a large block are passed over, since its picture is tied to the lower
    // left one.
    if (!block.isLeftBottom()) return "";
    if (!IsDrawn(block.Self())) return "is not drawn";
    if (Board().IsIncoming(block)) return "is clipped like a block that has yet to fall in";
    // An obstacle in the middle of being hit may stay in that state, so it is let through.
    if (!block.IsIdle() && block.GetBlockState() != BLOCK_STATE_TYPE::OBSTACLE_PANG) {
        return fmt::format("rests in state {}", ToString(block.GetBlockState()));
    }
    // Resting, or raised above the shade of an armed item or the tutorial.
    const int row = block.GetY();
    // For row 3 the accepted orders are baseSortOrder + 6 and, when raised, 7. A missing order
    // counts as 0.
    if (const int order = block.Self().order.value_or(0);
        order != BlockBase::baseSortOrder + 2 * row && order != 2 * row + 1) {
        return fmt::format("is drawn in the order {}, which is not its row's", order);
    }
    // The first offset is zero, and a block that is no obstacle is tested against that one alone.
    // Obstacles may also sit at either of the offsets for large pictures.
    for (Vec2 offset : {Vec2(), OFFSET_2X2, OFFSET_BRING_DOWN_2X2}) {
        // Less than one unit away is accepted, which leaves room for rounding.
        if (glm::distance(block.Self().WorldPosition(), CellPosition(block.GetCell(), offset)) < 1) return "";
        if (!block.IsObstacle()) break;
    }
    return "is drawn away from its tile";
}

}  // namespace

bool IsInLevel() {
    return Scenes::ActiveName() == ToString(EnumSceneNames::Ingame_LandScape);
}

// Copies what the bot needs, so that moves can be tried without touching the game.
BoardModel SeeBoard() {
    BoardModel model{.moves = State().GetMoveCount()};
    for (Coordi at : ALL_CELLS) {
        BoardModel::Cell& cell = model.cells[at.Index()];
        cell.hasTile = Board().IsTileExist(at);
        // The cover is sorted into one of two flags: ice holds its block in place, while a bubble
        // does not stop it from falling in the model.
        if (const Ref<BlockCoverBase> cover = Board().GetBlockCover(at))
            (cover->IsHardCover() ? cell.ice : cell.bubble) = true;
        if (const Ref<BlockBase> block = Board().GetBlock(at)) {
            cell.hasBlock = true;
            // The large bring-down block spans two columns, and the model drops each column by
            // itself, which would tear it apart. It is therefore treated as fixed.
            cell.falls = block->CanDropableType() && block->GetObstacle() != Obstacle::BRING_DOWN_2X2;
            cell.type = {block->GetSpecial(), block->GetColor(), block->GetObstacle()};
            if (const Ref<DomePlateBlock> dome = block.As<DomePlateBlock>()) cell.isOpenDome = dome->IsOpen();
        }
    }
    for (int slot = 0; slot < MAX_GOALS; ++slot) {
        const IngameGoalCode* goal = State().GetGoalCode(slot);
        // Slots without a goal and goals already met are left out, so the bot is not drawn to
        // them.
        if (goal && goal->count > 0) model.goals.push_back({goal->obstacle, goal->color, goal->count});
    }
    return model;
}

// Cuts the board down to its highest used row and last used column. Without a single tile the
// corner stays at -1 and no rows come out.
std::vector<std::string> BoardRows() {
    Coordi top{-1, -1};
    for (Coordi cell : ALL_CELLS) {
        // The row is a maximum, but the column is simply that of the last tile met, which relies
        // on ALL_CELLS going through the columns from left to right.
        if (Board().IsTileExist(cell)) top = {cell.col, std::max(top.row, cell.row)};
    }
    std::vector<std::string> rows;
    // Printed from the top down, as the board is seen, although row 0 is the lowest.
    for (int y = top.row; y >= 0; --y) {
        std::vector<std::string> symbols;
        for (int x = 0; x <= top.col; ++x) symbols.push_back(CellSymbol({x, y}));
        rows.push_back(fmt::format("{}", fmt::join(symbols, " ")));
    }
    return rows;
}

Json DescribeBoard() {
    // Indexed by the number of the game state, so the names must keep the order of GAME_STATE.
    constexpr std::array StateNames{"START", "PLAY", "CLEAR", "FINALE", "AFTER_FINALE", "FAIL"};
    Json goals = Json::Object();
    for (int slot = 0; slot < MAX_GOALS; ++slot) {
        // A goal that was overshot shows as 0. Unlike in SeeBoard, goals already met stay in the
        // list.
        if (const IngameGoalCode* goal = State().GetGoalCode(slot))
            goals.Set(goal->code, std::max(goal->count, 0));
    }
    Json rows = Json::Array();
    for (const std::string& row : BoardRows()) rows.Push(row);
    return Json::Object({{"level", State().GetCurrentLevel()},
                         {"state", StateNames[static_cast<int>(State().GetGameState())]},
                         {"moves", State().GetMoveCount()},
                         {"goals", goals},
                         {"rows", rows}});
}

// Reports the first fault only, blocks before covers, and an empty string when there is none.
std::string FindDrawingFault() {
    // Searches the objects below the board and not its cells, so a block that the board has let go
    // of but that still shows is found too.
    for (const Ref<BlockBase>& block : Board().Self().GetAllInChildren<BlockBase>()) {
        const std::string fault = FaultOf(*block);
        if (!fault.empty())
            return fmt::format("the {} at ({}, {}) {}", block->Self().name, block->GetX(), block->GetY(),
                               fault);
    }
    for (const Ref<BlockCoverBase>& cover : Board().Self().GetAllInChildren<BlockCoverBase>()) {
        const Coordi cell = cover->GetCell();
        // A cover must be drawn exactly when the board still holds it at its cell. Both a picture
        // left over and one that is missing make the two sides differ.
        if (IsDrawn(cover->Self()) == (Board().GetBlockCover(cell) == cover)) continue;
        return fmt::format("the cover at ({}, {}) and its picture disagree", cell.col, cell.row);
    }
    return "";
}

}  // namespace solvanta::drive
