/*
 * Keeps a picture's size fixed while its pixels come and go: they are decoded on first use, can be
 * released and decoded again, and stay for good once written to.
 */
#include "platform/Texture.h"

#include <algorithm>
#include <utility>

namespace solvanta::platform {

Texture::Texture(Bitmap pixels) : width(pixels.width), height(pixels.height), bitmap(std::move(pixels)) {}

Texture::Texture(int width, int height, std::function<Bitmap()> decode)
    : width(width), height(height), decode(std::move(decode)) {}

const Bitmap& Texture::Pixels() {
    if (bitmap.pixels.empty() && decode) bitmap = decode();
    if (bitmap.width != width || bitmap.height != height) bitmap = Bitmap(width, height);
    return bitmap;
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    // The rest of the picture must be there before the patch goes in. Dropping the decoder then
    // keeps ReleasePixels from losing the change.
    Pixels();
    decode = nullptr;
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(&patch.At(0, row), patch.width, &bitmap.At(x, y + row));
    }
    // One span covers all writes: rows 2 to 4, then 10 and 11, give first 2 and count 10.
    const int first = changed.count > 0 ? std::min(changed.first, y) : y;
    const int end = std::max(changed.first + changed.count, y + patch.height);
    changed = {first, end - first};
}

Texture::Rows Texture::TakeChangedRows() {
    return std::exchange(changed, {});
}

void Texture::ReleasePixels() {
    if (decode) bitmap = {};
}

}  // namespace solvanta::platform
