/*
 * Turns a level's strings into a layout, or throws InvalidLevel naming the level, the string and
 * the item at fault. Each reader sets the field name for such messages, splits its string and adds
 * to the one shared layout. Codes are checked against the map code table and goals against the
 * goal table, so code that uses the layout can look its block codes up without meeting an unknown
 * one.
 */
#include "board/map/LevelLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "board/map/GoalKind.h"
#include "board/map/IngameMapCode.h"
#include "data/levels/LevelData.h"

namespace solvanta {
namespace {

using Fields = std::vector<std::string_view>;

constexpr std::string_view NO_TILE = "0";
constexpr std::string_view EMPTY_TILE = "bn";
constexpr int MAX_GOAL_COUNT = std::numeric_limits<int16_t>::max();
constexpr int MAX_TOTAL_WEIGHT = std::numeric_limits<int>::max();

// There is always at least one field, and empty ones are kept: "a//b" gives three, and "a/" gives
// "a" and an empty one. Callers rely on this for slot numbers and for calling back() on the
// result.
Fields Split(std::string_view text, char separator) {
    Fields fields;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        fields.push_back(text.substr(0, end));
    }
    fields.push_back(text);
    return fields;
}

class Parser {
public:
    explicit Parser(const LevelData& level) : level(level) {}

    LevelLayout Run() {
        // The blocks must be read before the covers, which are refused on cells without a tile.
        ReadGoals();
        ReadDropRates();
        ReadBlocks();
        ReadCovers();
        ReadDropBlocks();
        // The layout is moved out, so a parser is good for one run.
        return std::move(layout);
    }

private:
    [[noreturn]] void Refuse(std::string_view item, std::string_view reason) const {
        throw InvalidLevel(fmt::format("Level {}: {} '{}': {}", level.gid, field, item, reason));
    }

    int Number(std::string_view item, std::string_view text, int lowest, int highest) const {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text has to be the number: "5x" and an empty text are refused, as is a value
        // too large for an int.
        if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
            Refuse(item, fmt::format("'{}' is not a number from {} to {}", text, lowest, highest));
        }
        return value;
    }

    const IngameMapCode& Code(std::string_view code) const {
        const auto entry = MapCodes().find(code);
        if (entry == MapCodes().end()) Refuse(code, "unknown code");
        return entry->second;
    }

    const IngameMapCode& BlockCode(std::string_view code) const {
        // Code() goes first, so an unknown code is reported as such and not as a wrong kind of
        // piece.
        if (Code(code).IsCover()) Refuse(code, "a cover is not a block");
        return Code(code);
    }

    std::string RefillCode(std::string_view code) const {
        if (BlockCode(code).Is2x2()) Refuse(code, "a 2 x 2 piece cannot fall in");
        return std::string(code);
    }

    // The items of each column; a column without a '/' has none.
    std::array<Fields, BOARD_SIZE> Columns(std::string_view text, char separator) const {
        std::array<Fields, BOARD_SIZE> columns;
        const Fields texts = Split(text, separator);
        for (size_t x = 0; x < texts.size(); ++x) {
            // Empty columns are passed over before the count is checked, so a separator after the
            // ninth column does no harm.
            if (texts[x].empty()) continue;
            if (x >= columns.size()) Refuse(texts[x], "more than nine columns");
            if (Fields items = Split(texts[x], '/'); items.size() > 1) columns[x] = std::move(items);
        }
        return columns;
    }

    void ReadGoals() {
        field = "goal_data";
        const Fields items = Split(level.goal_data, '/');
        // This counts the separators, not the goals read. "b1_20//ot_5/" gives 3, with goals in
        // slots 0 and 2, because an empty item still uses up its slot.
        layout.goalNum = static_cast<int>(items.size()) - 1;
        if (layout.goalNum > MAX_GOALS) Refuse(level.goal_data, "more than four goals");
        for (int slot = 0; slot < std::ssize(items); ++slot) {
            const Fields fields = Split(items[slot], '_');
            if (fields.size() < 2) continue;
            const std::string code(fields[0]);
            // Four goals and a closing '/' make five items, so the fifth is allowed as long as it
            // is empty.
            if (slot == MAX_GOALS) Refuse(items[slot], "more than four goals");
            if (!FindGoalKind(code)) Refuse(items[slot], "unknown code");
            // True just for "ojb1", "opc1" and "os", whose counts also limit how many pieces may
            // come onto the board. Two counts for one limit would be ambiguous; other goals may
            // repeat.
            if (AllowanceCode(code) == code &&
                std::ranges::count(layout.goals, code, &LevelLayout::Goal::code)) {
                Refuse(items[slot], "named twice");
            }
            layout.goals.push_back({slot, code, Number(items[slot], fields[1], 1, MAX_GOAL_COUNT)});
        }
        if (layout.goalNum == 0 || layout.goals.empty()) Refuse(level.goal_data, "no goal");
    }

    void ReadDropRates() {
        field = "drop_rate";
        const auto columns = Columns(level.drop_rate, '|');
        for (int x = 0; x < BOARD_SIZE; ++x) {
            int total = 0;
            for (std::string_view item : columns[x]) {
                const Fields fields = Split(item, '_');
                if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) continue;
                // Running totals are stored, not single weights: 30, 0 and 70 become 30, 30 and
                // 100. The highest weight allowed shrinks as the total grows, so the sum cannot
                // overflow.
                total += Number(item, fields[1], 0, MAX_TOTAL_WEIGHT - total);
                layout.dropRates[x].push_back({RefillCode(fields[0]), total});
            }
        }
    }

    void ReadBlocks() {
        field = "block_data";
        const Fields items = Split(level.block_data, '/');
        // Items after the 81st are ignored; a closing '/' adds one.
        if (items.size() < CELL_COUNT) Refuse(items.back(), fmt::format("{} cells, not 81", items.size()));

        // Starts beyond the last cell, so the first tile always lowers it. If it is still off the
        // board after the loop, the level has no tiles.
        layout.min = {BOARD_SIZE, BOARD_SIZE};
        for (Coordi cell : ALL_CELLS) {
            const std::string_view item = items[cell.Index()];
            if (item == NO_TILE) continue;
            layout.min = {std::min(layout.min.col, cell.col), std::min(layout.min.row, cell.row)};
            layout.max = {std::max(layout.max.col, cell.col), std::max(layout.max.row, cell.row)};
            ReadCell(cell, item);
        }
        if (!layout.min.OnBoard()) Refuse(NO_TILE, "no tiles");
    }

    void ReadCell(Coordi cell, std::string_view item) {
        LevelLayout::Cell& target = layout.cells[cell.Index()];
        // This relies on ALL_CELLS reaching a base before the other cells of its piece. In another
        // order those cells would already have tiles, and a sound piece would be refused as
        // overlapping.
        if (target.hasTile) {
            // An earlier base has claimed this cell, which replaces anything but another base.
            const auto written = MapCodes().find(item);
            if (written != MapCodes().end() && written->second.Is2x2Base())
                RefuseCell(cell, item, "overlaps another");
            return;
        }
        target.hasTile = true;
        if (item == EMPTY_TILE) return;

        const IngameMapCode& code = BlockCode(item);
        target.block = item;
        if (!code.Is2x2()) return;
        // A part such as "bd2lt" is valid only in a cell that its base has already claimed, and
        // such cells returned above.
        if (!code.Is2x2Base()) RefuseCell(cell, item, "has no base");
        for (size_t part = 1; part < PART_OFFSETS.size(); ++part) {
            const Coordi other = cell + PART_OFFSETS[part];
            if (!other.OnBoard()) RefuseCell(cell, item, "reaches off the board");
            if (layout.At(other).hasTile) RefuseCell(cell, item, "overlaps another");
            // The base writes its other parts itself, so "oca" puts "ocalt", "ocarb" and "ocart"
            // around it whatever the string says there.
            layout.cells[other.Index()] = {true, fmt::format("{}{}", item, PART_SUFFIXES[part]), ""};
        }
    }

    [[noreturn]] void RefuseCell(Coordi cell, std::string_view item, std::string_view reason) const {
        Refuse(item, fmt::format("the 2 x 2 piece at ({}, {}) {}", cell.col, cell.row, reason));
    }

    void ReadCovers() {
        field = "block_cover_data";
        for (std::string_view item : Split(level.block_cover_data, '/')) {
            const Fields fields = Split(item, '_');
            // Skips blanks such as the one after a closing '/'. In "3_4_obu" the bubble covers
            // column 3, row 4.
            if (fields.size() < 2) continue;
            if (fields.size() == 2) Refuse(item, "no cover code");
            const Coordi cell{Number(item, fields[0], 0, BOARD_SIZE - 1),
                              Number(item, fields[1], 0, BOARD_SIZE - 1)};
            if (!Code(fields[2]).IsCover()) Refuse(item, "a block is not a cover");
            if (!layout.At(cell).hasTile) Refuse(item, "no tile to cover");
            // If a cell is named twice, the later cover replaces the earlier one.
            layout.cells[cell.Index()].cover = fields[2];
        }
    }

    void ReadDropBlocks() {
        field = "drop_block_data";
        // Here '_' parts the columns, while the drop rates use '|' because '_' sits between their
        // code and weight. Each column keeps its order, and an empty item within it is refused as
        // an unknown code.
        const auto columns = Columns(level.drop_block_data, '_');
        for (int x = 0; x < BOARD_SIZE; ++x) {
            for (std::string_view code : columns[x]) layout.dropBlocks[x].push_back(RefillCode(code));
        }
    }

    // Items and field names are views, so the level's strings must stay unchanged while the parser
    // runs.
    const LevelData& level;
    LevelLayout layout;
    std::string_view field;  // The string being read, for the message of a refusal.
};

}  // namespace

LevelLayout LevelLayout::Parse(const LevelData& level) {
    return Parser(level).Run();
}

}  // namespace solvanta
