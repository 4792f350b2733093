/*
 * Builds sprites from an index of pages and the rectangles on them. The constructor reads only the
 * index; each page's texture gets a function that reads and decodes the picture later. Shipped
 * atlases are cached by name for the run, and UnloadUnused drops those whose sprites nobody else
 * holds.
 */
#include "engine/render/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Values.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "platform/Texture.h"

namespace solvanta {
namespace {

// Bounds each side of a page in pixels, which also keeps the casts to int in range.
constexpr float MaxPageSize = 8192;

struct ShippedAtlases {
    std::map<std::string, Atlas, std::less<>> byName;
};

std::array<float, 4> ParseFour(std::string_view text) {
    const std::vector<std::string_view> numbers = Split(text);
    std::array<float, 4> values{};
    // The count is checked before copying, as the array has room for just four.
    if (numbers.size() != values.size()) throw AssetError(fmt::format("\"{}\" is not four numbers", text));
    std::ranges::transform(numbers, values.begin(), Parse<float>);
    return values;
}

// The size that the index declares is all that the decoder may spend on a page, as a downloaded one comes
// from outside. A page that turns out to be broken or larger draws as nothing. A shipped one is reported as
// a broken asset; a downloaded one is logged, and play goes on.
platform::Bitmap DecodePage(const Atlas::PageReader& readPage, const std::string& file,
                            platform::PictureSize declared, Atlas::Pages pages) {
    std::optional<platform::Bitmap> bitmap;
    Guarded([&] {
        platform::DecodedPicture page = Service<platform::Images>().Decode(readPage(file), declared);
        bitmap = std::move(page.bitmap);
        if (bitmap) return;
        const std::string refusal = fmt::format("The atlas page {} is refused: {}", file, page.refusal);
        // Thrown inside Guarded, so the caller still gets an empty bitmap instead of an exception.
        if (pages == Atlas::Pages::Shipped) throw AssetError(refusal);
        Log::Error(refusal);
    });
    return bitmap ? std::move(*bitmap) : platform::Bitmap();
}

}  // namespace

Atlas::Atlas(const platform::XmlNode& index, const PageReader& readPage, Pages pages) {
    for (const platform::XmlNode& page : index.children) {
        const auto pageSize = Parse<Vec2>(page.Get("size"));
        // Written as what must hold, so a side that is not a number fails too.
        const auto fits = [](float side) { return side >= 1 && side <= MaxPageSize; };
        if (!fits(pageSize.x) || !fits(pageSize.y)) throw AssetError("An atlas page has an impossible size");

        const platform::PictureSize declared{static_cast<int>(pageSize.x), static_cast<int>(pageSize.y)};
        // The function outlives this constructor, so it holds copies of the reader and the file
        // name. Sprites of a page share its one texture.
        const auto texture = std::make_shared<platform::Texture>(
            declared.width, declared.height, [readPage, file = page.Get("file"), declared, pages] {
                return DecodePage(readPage, file, declared, pages);
            });
        for (const platform::XmlNode& sprite : page.children) {
            const auto [x, y, width, height] = ParseFour(sprite.Get("rect"));
            const auto [left, top, right, bottom] = ParseFour(sprite.Get("slice", "0 0 0 0"));
            // Pixels become fractions of the page: on a page of 1024 by 512, the rect "256 128 64
            // 64" runs from (0.25, 0.25) to (0.3125, 0.375).
            const Rect uv{Vec2(x, y) / pageSize, Vec2(x + width, y + height) / pageSize};
            const std::string name = sprite.Get("name");
            // A name that occurs twice keeps its last sprite.
            sprites[name] =
                Sprite({name, texture, uv, Parse<Vec2>(sprite.Get("size")), {left, top, right, bottom}});
        }
    }
}

// The reference holds until UnloadUnused drops the atlas; adding others does not move it, as map
// entries stay in place.
const Atlas& Atlas::Shipped(std::string_view name) {
    auto& atlases = RunState<ShippedAtlases>().byName;
    if (const auto known = atlases.find(name); known != atlases.end()) return known->second;

    const std::string index = fmt::format("art/{}.xml", name);
    const auto readPage = [](const std::string& file) { return Assets::Read("art/" + file); };
    Atlas atlas = Assets::Exists(index) ? Atlas(Assets::ReadXml(index), readPage) : Atlas();
    // An empty atlas is stored too, so a missing index is not looked up on every call.
    return atlases.emplace(name, std::move(atlas)).first->second;
}

void Atlas::UnloadUnused() {
    std::erase_if(RunState<ShippedAtlases>().byName,
                  [](const auto& entry) { return !entry.second.IsInUse(); });
}

bool Atlas::IsInUse() const {
    // The map's own sprite accounts for one owner of the data. More than one means that a copy
    // lives elsewhere, be it on a graphic or in an atlas this one was merged into.
    return std::ranges::any_of(sprites, [](const auto& entry) { return entry.second.data.use_count() > 1; });
}

Sprite Atlas::Find(std::string_view name) const {
    const auto match = sprites.find(name);
    return match == sprites.end() ? Sprite() : match->second;
}

void Atlas::Merge(const Atlas& other) {
    // Names already present keep their own sprite, as insert does not overwrite.
    sprites.insert(other.sprites.begin(), other.sprites.end());
}

}  // namespace solvanta
