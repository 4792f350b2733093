/*
 * Draws all the drawings on one sheet, in rows from left to right, with name and size under each.
 * The first pass renders every picture and assigns its place, because the sheet's height is known
 * only after the last row; the second pass paints the cells.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace solvanta::bake {
namespace {

constexpr int SheetWidth = 1920;
constexpr int Gap = 12;
constexpr int NarrowestCell = 112;
constexpr double LongestSide = 620;  // Larger drawings are shown reduced.
constexpr int LineHeight = 16;

struct Cell {
    const Drawing* drawing;
    Canvas picture;
    int x;
    int y;
};

void DrawCell(cairo_t* context, const Cell& cell) {
    // A faint tint behind the picture shows its full extent even where it is transparent.
    cairo_set_source_rgba(context, 0, 0, 0, 0.08);
    cairo_rectangle(context, cell.x, cell.y, cell.picture.Width(), cell.picture.Height());
    cairo_fill(context);
    cairo_set_source_surface(context, cell.picture.Surface(), cell.x, cell.y);
    cairo_paint(context);

    const Drawing& drawing = *cell.drawing;
    const std::string size =
        std::to_string(std::lround(drawing.width)) + "x" + std::to_string(std::lround(drawing.height));
    cairo_set_source_rgb(context, 1, 1, 1);
    int baseline = cell.y + cell.picture.Height();
    for (const std::string& line : {drawing.name, size}) {
        // The baseline moves down before each line, so the two lines end 16 and 32 pixels below
        // the picture, within the space the layout reserves.
        cairo_move_to(context, cell.x, baseline += LineHeight);
        cairo_show_text(context, line.c_str());
    }
}

}  // namespace

Canvas DrawContactSheet(const std::vector<Drawing>& drawings) {
    std::vector<Cell> cells;
    int x = Gap, y = Gap, bottom = Gap;
    for (const Drawing& drawing : drawings) {
        // A 1240x400 drawing is rendered at 620 / 1240 = 0.5; small ones are never enlarged.
        Canvas picture = drawing.Render(std::min(1.0, LongestSide / std::max(drawing.width, drawing.height)));
        // A narrow picture still gets 112 pixels, which leaves room for its caption.
        const int width = std::max(picture.Width(), NarrowestCell) + Gap;
        if (x + width > SheetWidth) {
            x = Gap;
            y = bottom;
        }
        // The tallest cell so far decides where the next row starts. This must read the height
        // before the picture is moved into its cell.
        bottom = std::max(bottom, y + picture.Height() + 2 * LineHeight + Gap);
        cells.push_back({&drawing, std::move(picture), x, y});
        x += width;
    }

    Canvas sheet(SheetWidth, bottom);
    cairo_t* context = sheet.Context();
    cairo_set_source_rgb(context, 0.42, 0.49, 0.58);
    cairo_paint(context);
    cairo_select_font_face(context, "M PLUS 2", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, LineHeight - 2);
    for (const Cell& cell : cells) DrawCell(context, cell);
    return sheet;
}

}  // namespace solvanta::bake
