/*
 * Finds shipped sprites by name, and makes new ones in a chain: bytes become a bitmap, the bitmap
 * a texture, and the texture a sprite that shows all of it.
 */
#include "engine/render/Sprite.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/PictureLimit.h"
#include "platform/Texture.h"

namespace solvanta {
namespace {

Sprite FindShipped(std::string_view name) {
    // "ui/coin" asks the atlas "ui" for "coin". Only the first slash splits, so "ui/icons/coin"
    // asks for "icons/coin", and a name without a slash finds nothing.
    const size_t slash = name.find('/');
    return slash == name.npos ? Sprite() : Atlas::Shipped(name.substr(0, slash)).Find(name.substr(slash + 1));
}

}  // namespace

Sprite::Sprite(Data data) : data(std::make_shared<const Data>(std::move(data))) {}

Sprite Sprite::Named(std::string_view name) {
    Sprite sprite = FindShipped(name);
    if (!sprite) Log::Missing("sprite", name);
    return sprite;
}

bool Sprite::Exists(std::string_view name) {
    return static_cast<bool>(FindShipped(name));
}

Sprite Sprite::Decode(std::string_view bytes, const PictureLimit& limit) {
    std::optional<platform::Bitmap> bitmap = limit.Decode(bytes);
    return bitmap ? FromBitmap(std::move(*bitmap)) : Sprite();
}

Sprite Sprite::FromBitmap(platform::Bitmap bitmap) {
    return FromTexture(std::make_shared<platform::Texture>(std::move(bitmap)));
}

Sprite Sprite::FromTexture(std::shared_ptr<platform::Texture> texture) {
    // Read first, because the next statement moves the texture away.
    const Vec2 size(texture->Width(), texture->Height());
    return Sprite({.texture = std::move(texture), .uv = {{0, 0}, {1, 1}}, .size = size});
}

}  // namespace solvanta
