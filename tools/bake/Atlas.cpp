/*
 * Renders drawings to pictures, arranges them on as few shelves and pages as first fit finds, and
 * writes the page images with an XML listing. WriteAtlas owns the sprites; Pack sorts them and
 * fills in their positions, then Paint and List read those positions for each page. Pages point at
 * sprites and sprites point at drawings, so neither vector may be reordered or resized once
 * packing has begun.
 */
#include "Atlas.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace solvanta::bake {
namespace {

constexpr int PageSide = 2048;
constexpr int Padding = 2;

struct Sprite {
    const Drawing* drawing;
    Canvas picture;
    int x = 0;
    int y = 0;

    // Counts the padding on both sides: a picture 100 pixels wide takes up 104, so the widest that
    // a page can hold is 2044.
    int PaddedWidth() const { return picture.Width() + 2 * Padding; }
    int PaddedHeight() const { return picture.Height() + 2 * Padding; }
};

// Sprites stand side by side on shelves. They arrive tallest first, so each fits under any earlier shelf's
// top.
struct Page {
    struct Shelf {
        int top;
        int filled;
    };

    std::vector<Shelf> shelves;
    std::vector<const Sprite*> sprites;
    int width = 0;
    int height = 0;

    // Takes the first shelf with room, or else opens one at the bottom. The size check comes
    // before any change, so a refusal leaves the page as it was and the caller can try another.
    bool TryPlace(Sprite& sprite) {
        auto shelf = std::ranges::find_if(
            shelves, [&](Shelf each) { return each.filled + sprite.PaddedWidth() <= PageSide; });
        if (shelf == shelves.end()) {
            if (height + sprite.PaddedHeight() > PageSide || sprite.PaddedWidth() > PageSide) return false;
            shelf = shelves.insert(shelf, {height, 0});
            height += sprite.PaddedHeight();
        }
        // The position is that of the picture itself, inside its padding. On an empty page the
        // first sprite lies at 2,2.
        sprite.x = shelf->filled + Padding;
        sprite.y = shelf->top + Padding;
        shelf->filled += sprite.PaddedWidth();
        width = std::max(width, shelf->filled);
        sprites.push_back(&sprite);
        return true;
    }
};

std::vector<Page> Pack(std::vector<Sprite>& sprites) {
    // Tallest first is what lets TryPlace check only the width on an existing shelf. The stable
    // sort keeps equal heights in their input order, so the same input gives the same layout.
    std::ranges::stable_sort(sprites, std::greater{}, &Sprite::PaddedHeight);
    std::vector<Page> pages;
    for (Sprite& sprite : sprites) {
        // The test itself places the sprite, and any_of stops at the first page that accepts, so
        // it is placed only once.
        if (std::ranges::any_of(pages, [&](Page& page) { return page.TryPlace(sprite); })) continue;
        if (!pages.emplace_back().TryPlace(sprite)) {
            throw std::runtime_error(sprite.drawing->name + ": too large for a page; lower its data-scale");
        }
    }
    return pages;
}

// A sprite's edge is repeated through its padding, so filtering never reads a neighbour.
Canvas Paint(const Page& page) {
    Canvas canvas(page.width, page.height);
    cairo_t* context = canvas.Context();
    for (const Sprite* sprite : page.sprites) {
        cairo_set_source_surface(context, sprite->picture.Surface(), sprite->x, sprite->y);
        // The extend mode belongs to the source pattern, which is new for each sprite, so it has
        // to be set again after every change of source.
        cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
        cairo_rectangle(context, sprite->x - Padding, sprite->y - Padding, sprite->PaddedWidth(),
                        sprite->PaddedHeight());
        cairo_fill(context);
    }
    return canvas;
}

std::string Numbers(auto first, auto... rest) {
    std::ostringstream text;
    text << first;
    ((text << ' ' << rest), ...);
    return text.str();
}

void List(const Page& page, const std::string& file, pugi::xml_node atlas) {
    pugi::xml_node pageNode = atlas.append_child("Page");
    pageNode.append_attribute("file") = file.c_str();
    pageNode.append_attribute("size") = Numbers(page.width, page.height).c_str();
    for (const Sprite* sprite : page.sprites) {
        const Drawing& drawing = *sprite->drawing;
        pugi::xml_node node = pageNode.append_child("Sprite");
        node.append_attribute("name") = drawing.name.c_str();
        // The rectangle is in page pixels, while size is in the drawing's own units. A 40x20
        // drawing at density 0.5 has a rectangle ending in 20 10 and the size 40 20.
        node.append_attribute("rect") =
            Numbers(sprite->x, sprite->y, sprite->picture.Width(), sprite->picture.Height()).c_str();
        node.append_attribute("size") = Numbers(drawing.width, drawing.height).c_str();
        if (!drawing.slice.empty()) node.append_attribute("slice") = drawing.slice.c_str();
    }
}

}  // namespace

void WriteAtlas(const std::vector<Drawing>& drawings, const std::string& name,
                const std::filesystem::path& folder) {
    std::vector<Sprite> sprites;
    for (const Drawing& drawing : drawings) sprites.push_back({&drawing, drawing.Render(drawing.density)});

    std::filesystem::create_directories(folder);
    const auto pageFile = [&](int index) { return name + "-" + std::to_string(index) + ".png"; };
    pugi::xml_document listing;
    const pugi::xml_node atlas = listing.append_child("Atlas");
    int index = 0;
    // Pack finishes before the first page is saved, so a drawing that is too large throws while
    // the earlier pages and listing are still untouched.
    for (const Page& page : Pack(sprites)) {
        Paint(page).Save(folder / pageFile(index));
        List(page, pageFile(index++), atlas);
    }
    // The index is now the first unused number. Removal goes upwards and stops at the first number
    // without a file; with no drawings it starts at page 0.
    while (std::filesystem::remove(folder / pageFile(index)))
        ++index;  // Left from when the atlas was larger.

    const std::filesystem::path file = folder / (name + ".xml");
    if (!listing.save_file(file.c_str(), "  "))
        throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace solvanta::bake
