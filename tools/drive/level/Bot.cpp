/*
 * Turns the state of the board into real taps until the level is decided or stops answering. Both
 * play loops take their points from ChooseTap, which asks the tutorial while one runs and PlanMove
 * once the board is ready, and both poll LevelOutcome for the end. One random generator feeds the
 * planner's whims, the random taps and the pauses, so the order of its draws shapes the game.
 */
#include "drive/level/Bot.h"

#include "board/GAME_STATIC_VARS.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/pieces/SpecialBlock.h"
#include "board/tiles/TileBase.h"
#include "drive/Driver.h"
#include "drive/level/BoardView.h"
#include "drive/level/Levels.h"
#include "drive/level/MovePlanner.h"
#include "engine/ui/Button.h"
#include "level/IngameStateManager.h"
#include "level/IngameTouchManager.h"
#include "level/items/ItemStock.h"
#include "level/tutorial/IngameTutorialManager.h"

namespace solvanta::drive {

void TapCell(Driver& driver, Coordi cell) {
    // The board is asked only inside a level. Outside one the tile stays null, and the caller gets
    // the same DriveError as for a gap in the board.
    const Ref<TileBase> tile = IsInLevel() ? Board().GetTile(cell) : nullptr;
    if (!tile) throw DriveError(fmt::format("there is no tile at ({}, {})", cell.col, cell.row));
    driver.TapAt(tile->Self().WorldPosition());
}

bool IsBoardReady() {
    if (!Touch().TakesTaps() || !Board().IsSettled()) return false;
    // A single uncovered special that cannot fire yet holds back the whole board. The cast comes
    // last because it is meant only for blocks that are special.
    return std::ranges::all_of(Board().GetBlocks(), [](const Ref<BlockBase>& block) {
        return !block->IsSpecial() || block->HasHardCover() || block.As<SpecialBlock>()->CanFire();
    });
}

std::optional<Outcome> LevelOutcome() {
    using enum IngameStateManager::GAME_STATE;
    // Every state besides START, PLAY and FAIL reads as a win, so a new state has to be handled
    // here if it means something else.
    if (State().GetGameState() == START || State().GetGameState() == PLAY) return std::nullopt;
    return State().GetGameState() == FAIL ? Outcome::Lost : Outcome::Won;
}

Outcome Bot::Play() {
    constexpr double LookEvery = 0.1;
    AwaitPlay(driver);

    const std::mt19937::result_type game = random();
    int moves = State().GetMoveCount();
    // Counts only the polling waits since the move counter last changed. Once they add up to
    // Driver::Patience, the level is reported as locked.
    for (double stalled = 0; stalled < Driver::Patience; stalled += LookEvery) {
        // The whims follow from the move alone, so a tap that came too early does not change the game.
        random.seed(game + State().GetMoveCount());
        if (const std::optional<Vec2> point = ChooseTap()) driver.TapAt(*point);
        if (driver.TryWaitUntil([] { return LevelOutcome().has_value(); }, LookEvery)) return *LevelOutcome();
        if (std::exchange(moves, State().GetMoveCount()) != State().GetMoveCount()) stalled = 0;
    }
    return Outcome::Locked;
}

Outcome Bot::PlayRandomly() {
    constexpr int TapsInARow = 12;
    constexpr double LongestPause = 0.25;
    const auto isOver = [] { return LevelOutcome().has_value(); };
    AwaitPlay(driver);

    while (!isOver()) {
        for (int tap = 0; tap < TapsInARow && !isOver(); ++tap) {
            TapAnywhere();
            driver.TryWaitUntil(isOver, LongestPause * random() / std::mt19937::max());
        }
        // A decided level also ends the wait, or a game that was just won would be reported as
        // locked.
        const auto hasMove = [this] { return LevelOutcome() || ChooseTap(); };
        if (!driver.TryWaitUntil(hasMove, Driver::Patience)) return Outcome::Locked;
        CheckPicture();
        // One sure move, so that every game comes to an end.
        if (const std::optional<Vec2> point = ChooseTap()) driver.TapAt(*point);
    }
    return *LevelOutcome();
}

void Bot::TapAnywhere() {
    constexpr std::array ItemButtons{"ItemBar/PunchGun", "ItemBar/DartVer", "ItemBar/Shuffle",
                                     "ItemBar/DartHor"};
    constexpr size_t TapsToAnItem = 25;

    // One draw settles both whether to use an item and which. With four items the slot runs from 0
    // to 99, and 0 to 3 pick an item. The slot indexes both lists, so the buttons must keep the
    // order of ALL_ITEMS. Without a button or stock, the tap goes to a cell.
    if (const size_t slot = random() % (TapsToAnItem * ALL_ITEMS.size()); slot < ALL_ITEMS.size()) {
        const Ref<Object> button = FindObject(ItemButtons[slot]);
        if (button && ItemStock::Of(ALL_ITEMS[slot]).count > 0) return driver.TapAt(button->WorldPosition());
    }
    driver.TapAt(CellPosition(ALL_CELLS[random() % CELL_COUNT]));
}

void Bot::CheckPicture() {
    constexpr double LongestFarewell = 4;  // Some pieces are seen a while after they have left the grid.
    if (driver.TryWaitUntil([] { return LevelOutcome() || FindDrawingFault().empty(); }, LongestFarewell))
        return;
    throw DriveError(FindDrawingFault());
}

std::optional<Vec2> Bot::ChooseTap() {
    if (Tutorial().IsTutorialState()) return TutorialTap();
    const std::optional<Coordi> cell = IsBoardReady() ? PlanMove(SeeBoard(), random) : std::nullopt;
    return cell ? std::optional(CellPosition(*cell)) : std::nullopt;
}

std::optional<Vec2> TutorialTap() {
    for (const Ref<Button>& item : Tutorial().Self().GetAllInChildren<Button>()) {
        if (item->Self().IsActive()) return item->Self().WorldPosition();
    }
    if (!Tutorial().IsAnyTouchState() && !IsBoardReady()) return std::nullopt;
    for (Coordi cell : ALL_CELLS) {
        if (Board().GetBlock(cell) && Tutorial().IsTouchPossible(cell)) return CellPosition(cell);
    }
    return std::nullopt;
}

}  // namespace solvanta::drive
