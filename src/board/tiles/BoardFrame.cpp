/*
 * Turns the shape of a level into a list of sprites with their rectangles, which Draw then paints
 * in order. Fit does all the choosing and starts the list afresh on each call, so it must run
 * again when the layout changes, and after Bind has filled the picture lists.
 */
#include "board/tiles/BoardFrame.h"

#include "board/GAME_STATIC_VARS.h"
#include "board/map/LevelLayout.h"
#include "engine/assets/Binder.h"
#include "engine/render/Painter.h"

namespace solvanta {

void BoardFrame::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("ground", ground);
    bind.Field("innerCorners", innerCorners);
    bind.Field("outerCorners", outerCorners);
    bind.Field("edges", edges);
}

// The frame lies in the places without a tile. Each quarter of such a place chooses its picture by the three
// places that it touches.
void BoardFrame::Fit(const LevelLayout& layout) {
    // Places off the board count as having no tile, and the test comes first so that At is not
    // asked about them.
    const auto hasTile = [&](Coordi cell) { return cell.OnBoard() && layout.At(cell).hasTile; };
    const auto pictureOf = [&](Coordi place, size_t quarter, Coordi toward) {
        const bool beside = hasTile(place + Coordi{toward.col, 0});
        const bool aboveOrBelow = hasTile(place + Coordi{0, toward.row});
        if (beside && aboveOrBelow) return innerCorners.at(quarter);
        if (beside) return edges.at(toward.col > 0 ? 0 : 1);
        if (aboveOrBelow) return edges.at(toward.row > 0 ? 2 : 3);
        // A quarter that meets a tile only diagonally shows that tile's opposite corner: quarter
        // 0, bottom left, takes picture 3, top right. With no tile near, the empty sprite makes
        // the loop below skip it.
        return hasTile(place + toward) ? outerCorners.at(PART_OFFSETS.size() - 1 - quarter) : Sprite();
    };

    pieces.clear();
    // The loops reach one place beyond the board on every side, so tiles at the rim get a frame
    // too.
    for (int x = -1; x <= BOARD_SIZE; ++x) {
        for (int y = -1; y <= BOARD_SIZE; ++y) {
            if (hasTile({x, y})) {
                // Only places with a tile get here, so x and y are not negative and the index is 0
                // or 1: tile (2, 3) gives 1.
                pieces.emplace_back(ground.at((x + y) % 2),
                                    Rect::Around(CellPosition({x, y}), Vec2(CELL_PIXELS)));
                continue;
            }
            for (size_t quarter = 0; quarter < PART_OFFSETS.size(); ++quarter) {
                // Offsets of 0 and 1 become steps of -1 and +1, pointing from the middle of the
                // place to the quarter.
                const Coordi toward{PART_OFFSETS[quarter].col * 2 - 1, PART_OFFSETS[quarter].row * 2 - 1};
                const Vec2 centre = CellPosition({x, y}, Vec2(toward.col, toward.row) / 4.f);
                if (const Sprite picture = pictureOf({x, y}, quarter, toward)) {
                    pieces.emplace_back(picture, Rect::Around(centre, Vec2(CELL_PIXELS / 2)));
                }
            }
        }
    }
}

void BoardFrame::Draw(Painter& painter) {
    for (const auto& [sprite, area] : pieces) painter.DrawSprite(sprite, area, color);
}

SOLVANTA_COMPONENT(BoardFrame);

}  // namespace solvanta
