/*
 * Checks the file's length here, then hands the decoder the largest allowed width and height, so
 * that an oversized file is refused before any decoding starts.
 */
#include "engine/render/PictureLimit.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace solvanta {

std::optional<platform::Bitmap> PictureLimit::Decode(std::string_view bytes) const {
    if (bytes.size() > maxBytes) {
        Log::Error(fmt::format("Refused a picture for the {}: it takes {} bytes, and the most it may is {}",
                               use, bytes.size(), maxBytes));
        return std::nullopt;
    }
    platform::DecodedPicture decoded = Service<platform::Images>().Decode(bytes, Largest());
    if (!decoded.bitmap) Log::Error(fmt::format("Refused a picture for the {}: {}", use, decoded.refusal));
    return std::move(decoded.bitmap);
}

}  // namespace solvanta
