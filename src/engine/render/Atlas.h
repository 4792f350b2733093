// Sprites by name, on pages that are decoded when first drawn.
#pragma once

#include <functional>
#include <map>

#include "engine/render/Sprite.h"
#include "platform/Xml.h"

namespace solvanta {

class Atlas {
public:
    // Gives a page file's bytes. It is kept and may be called much later, so it owns what it reads from.
    using PageReader = std::function<std::string(const std::string& file)>;

    // Where the pages come from, which decides what a broken one means: a damaged installation, or a bad
    // download that play goes on without.
    enum class Pages { Shipped, Downloaded };

    Atlas() = default;

    // From a baked <Atlas> element. Throws AssetError when that is malformed.
    Atlas(const platform::XmlNode& index, const PageReader& readPage, Pages pages = Pages::Shipped);

    // The shipped atlas of that name; an empty one when there is none.
    static const Atlas& Shipped(std::string_view name);
    static void UnloadUnused();

    // None for an unknown name.
    Sprite Find(std::string_view name) const;
    void Merge(const Atlas& other);
    bool IsEmpty() const { return sprites.empty(); }

private:
    bool IsInUse() const;

    std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace solvanta
