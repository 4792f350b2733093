#include "Drawing.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "GlibSupport.h"

namespace solvanta::bake {
namespace {

namespace fs = std::filesystem;

pugi::xml_document Parse(const fs::path& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    if (!result) {
        throw std::runtime_error(file.string() + ": " + result.description() + " at byte " +
                                 std::to_string(result.offset));
    }
    if (document.find_node(
            [](pugi::xml_node node) { return node.name() == std::string_view("feDropShadow"); })) {
        throw std::runtime_error(file.string() +
                                 ": librsvg drops whatever uses feDropShadow; use filter=\"url(#shadow)\"");
    }
    return document;
}

// The first element with an id wins, so the palette goes last.
pugi::xml_document ParseWithPalette(const fs::path& file, const fs::path& palette) {
    pugi::xml_document document = Parse(file);
    document.document_element().append_copy(Parse(palette).document_element().child("defs"));
    return document;
}

void CheckSlice(const Drawing& drawing) {
    double left = 0, top = 0, right = 0, bottom = 0;
    std::istringstream borders(drawing.slice);
    if (!(borders >> left >> top >> right >> bottom) || left + right > drawing.width ||
        top + bottom > drawing.height) {
        throw std::runtime_error(drawing.name + ": data-slice needs four borders that fit into the drawing");
    }
}

// Describes the drawing whose size and options stand on `frame`: the root or a symbol.
Drawing Describe(std::string name, const pugi::xml_document& document, pugi::xml_node frame) {
    Drawing drawing{.name = std::move(name)};
    double left = 0, top = 0;
    std::istringstream viewBox(frame.attribute("viewBox").value());
    viewBox >> left >> top >> drawing.width >> drawing.height;
    drawing.width = frame.attribute("width").as_double(drawing.width);
    drawing.height = frame.attribute("height").as_double(drawing.height);
    if (drawing.width <= 0 || drawing.height <= 0)
        throw std::runtime_error(drawing.name + ": needs a viewBox");

    drawing.density = frame.attribute("data-scale")
                          .as_double(document.document_element().attribute("data-scale").as_double(1));
    drawing.slice = frame.attribute("data-slice").value();
    if (!drawing.slice.empty()) CheckSlice(drawing);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    drawing.svg = text.str();
    return drawing;
}

// A copy of the family that shows just this symbol. The others stay in it, since symbols may use each other.
Drawing DescribeSymbol(const pugi::xml_document& family, pugi::xml_node symbol) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_copy(family.document_element());
    for (const char* attribute : {"viewBox", "width", "height"}) root.remove_attribute(attribute);
    root.append_copy(symbol.attribute("viewBox"));
    root.append_copy(symbol).set_name("g");
    return Describe(symbol.attribute("id").value(), document, symbol);
}

std::set<fs::path> SourceFiles(const fs::path& source) {
    if (!fs::is_directory(source)) return {source};
    std::set<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(source)) {
        if (file.extension() == ".svg") files.insert(file);
    }
    return files;
}

}  // namespace

Canvas Drawing::Render(double scale) const {
    GError* error = nullptr;
    const Owned<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    ThrowIfSet(error, name);

    // Scaled to whole pixels on each axis, so that a drawing which fills its frame has no faint edge.
    Canvas canvas(std::max(1L, std::lround(width * scale)), std::max(1L, std::lround(height * scale)));
    cairo_scale(canvas.Context(), canvas.Width() / width, canvas.Height() / height);
    const RsvgRectangle viewport{0, 0, width, height};
    rsvg_handle_render_document(handle.get(), canvas.Context(), &viewport, &error);
    ThrowIfSet(error, name);
    return canvas;
}

std::vector<Drawing> ReadDrawings(const fs::path& source, const fs::path& palette) {
    std::vector<Drawing> drawings;
    std::set<std::string> names;
    for (const fs::path& file : SourceFiles(source)) {
        const auto add = [&](Drawing drawing) {
            if (drawing.name.empty()) throw std::runtime_error(file.string() + ": a symbol has no id");
            if (!names.insert(drawing.name).second) {
                throw std::runtime_error(file.string() + ": a second sprite is named " + drawing.name);
            }
            drawings.push_back(std::move(drawing));
        };
        const pugi::xml_document document = ParseWithPalette(file, palette);
        const pugi::xml_node root = document.document_element();
        if (!root.child("symbol")) add(Describe(file.stem(), document, root));
        for (pugi::xml_node symbol : root.children("symbol")) add(DescribeSymbol(document, symbol));
    }
    return drawings;
}

Drawing ReadPicture(const fs::path& file, const fs::path& palette) {
    const pugi::xml_document document = ParseWithPalette(file, palette);
    return Describe(file.stem(), document, document.document_element());
}

}  // namespace solvanta::bake
