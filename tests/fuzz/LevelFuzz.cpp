// A level's five strings, one a line: goals, drop rates, blocks, covers and queued blocks.

#include "board/map/DataParsingManager.h"
#include "board/map/IngameMapCode.h"
#include "board/map/LevelLayout.h"
#include "data/levels/LevelData.h"
#include "fuzz/Fuzz.h"

void solvanta::fuzz::Fuzz(std::string_view input) {
    LevelData level;
    // The fields take the lines in this order; when the input runs out, the remaining fields are
    // empty.
    for (std::string* text : {&level.goal_data, &level.drop_rate, &level.block_data, &level.block_cover_data,
                              &level.drop_block_data}) {
        *text = TakeLine(input);
    }
    DataParsingManager::ConvertCollectObjectString(level.goal_data);

    // Refusing a level with InvalidLevel is a valid answer, while another exception escapes and
    // ends the run as a finding. The promises below are for layouts that were accepted.
    try {
        const LevelLayout layout = LevelLayout::Parse(level);
        for (const LevelLayout::Goal& goal : layout.goals)
            Require(goal.slot < MAX_GOALS && goal.count > 0, "a goal has a place and a count");
        for (const LevelLayout::Cell& cell : layout.cells) {
            // An empty name is a cell without a block, which may also lack a tile.
            Require(cell.block.empty() || (cell.hasTile && MapCodes().contains(cell.block)),
                    "a block is known and lies on a tile");
            Require(cell.cover.empty() || (cell.hasTile && MapCodes().contains(cell.cover)),
                    "a cover is known and lies on a tile");
        }
    } catch (const InvalidLevel&) {
    }
}
