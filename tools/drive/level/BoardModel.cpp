/*
 * Answers the two questions needed to try a move on a copy of the board: which blocks go together,
 * and where the rest lie afterwards. Group finds the cells, and Remove takes such a list and
 * settles the columns. Cells lie column by column from the bottom up, which Remove relies on when
 * it walks a column by pointer.
 */
#include "drive/level/BoardModel.h"

#include <bitset>

namespace solvanta::drive {

const BoardModel::Cell& BoardModel::At(Coordi cell) const {
    static constexpr Cell outside;
    return cell.OnBoard() ? cells[cell.Index()] : outside;
}

std::vector<Coordi> BoardModel::Group(Coordi start) const {
    const Cell& first = At(start);
    const auto joins = [&](const Cell& cell) {
        // Specials join whatever their colour; plain blocks need the colour of the first.
        return first.IsSpecial() ? cell.IsFreeSpecial()
                                 : cell.IsFreePlain() && cell.type.colorType == first.type.colorType;
    };
    // Covers an empty, iced, obstructed or outside start, so the index taken from it below is
    // valid.
    if (!joins(first)) return {};

    std::vector<Coordi> group{start};
    std::bitset<CELL_COUNT> seen;
    seen.set(start.Index());
    // The list is its own queue and grows during the loop, so it is walked by index: push_back may
    // move the elements.
    for (size_t i = 0; i < group.size(); ++i) {
        for (Coordi next : group[i].Neighbours()) {
            // The order matters: At copes with a neighbour off the board, while its index may be
            // used only after that test.
            if (!joins(At(next)) || seen[next.Index()]) continue;
            seen.set(next.Index());
            group.push_back(next);
        }
    }
    return group;
}

void BoardModel::Remove(const std::vector<Coordi>& removed) {
    // Ice and bubble go with the block, and falls returns to true.
    for (Coordi cell : removed) cells[cell.Index()] = {.hasTile = true};

    for (int x = 0; x < BOARD_SIZE; ++x) {
        Cell* const column = &cells[Coordi{x, 0}.Index()];
        int lowestFree = 0;
        for (int y = 0; y < BOARD_SIZE; ++y) {
            Cell& cell = column[y];
            if (!cell.hasBlock) continue;
            // A block that stays put becomes the floor for those above it, even when there are
            // gaps below.
            if (!cell.falls || cell.ice) lowestFree = y;
            while (!column[lowestFree].hasTile) ++lowestFree;
            // With rows 0 to 3 filled and row 1 removed, row 2 lands in 1 and row 3 in 2. A block
            // with nothing free below is swapped with itself.
            Cell& target = column[lowestFree++];
            // Ice and bubble belong to the cell and stay. The falls flag need not move either, as
            // it is true at both ends of a fall.
            std::swap(target.hasBlock, cell.hasBlock);
            std::swap(target.isOpenDome, cell.isOpenDome);
            std::swap(target.type, cell.type);
        }
    }
}

}  // namespace solvanta::drive
