#include "engine/render/PictureLimit.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/Images.h"

namespace solvanta {

bool PictureLimit::Admits(std::string_view bytes) const {
    const std::optional<platform::PictureSize> size = platform::ReadPictureSize(bytes);
    if (!size) {
        Log::Error(
            fmt::format("Refused a picture for the {}: it is no PNG or JPEG whose size can be read", use));
        return false;
    }
    if (size->width > width || size->height > height) {
        Log::Error(fmt::format("Refused a picture of {} x {} pixels for the {}: the most it takes is {} x {}",
                               size->width, size->height, use, width, height));
        return false;
    }
    if (platform::InflatesPastItsRows(bytes)) {
        Log::Error(fmt::format("Refused a picture for the {}: its pixels inflate to more than {} x {} take",
                               use, size->width, size->height));
        return false;
    }
    return true;
}

}  // namespace solvanta
