// A picture or a part of an atlas page. Cheap to copy, and it keeps its texture alive.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace solvanta {
namespace platform {
class Texture;
struct Bitmap;
}  // namespace platform

struct PictureLimit;

class Sprite {
public:
    // The borders that keep their size when a nine-slice sprite is stretched.
    struct Slice {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    struct Data {
        std::string name;
        std::shared_ptr<platform::Texture> texture;
        Rect uv;    // From the texture's top left, 0 to 1.
        Vec2 size;  // Logical pixels.
        Slice slice;
    };

    Sprite() = default;
    explicit Sprite(Data data);

    // A shipped sprite: "ui/coin". An unknown name is logged as missing and gives none.
    static Sprite Named(std::string_view name);
    static bool Exists(std::string_view name);

    // None, with the refusal logged, unless the bytes are a PNG or JPEG picture within the limit of its use.
    static Sprite Decode(std::string_view bytes, const PictureLimit& limit);
    static Sprite FromBitmap(platform::Bitmap bitmap);
    static Sprite FromTexture(std::shared_ptr<platform::Texture> texture);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;
    const Data* operator->() const { return data.get(); }

    std::string Name() const { return data ? data->name : ""; }
    Vec2 Size() const { return data ? data->size : Vec2{}; }

private:
    friend class Atlas;
    std::shared_ptr<const Data> data;
};

}  // namespace solvanta
