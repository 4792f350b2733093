// What an ad shows, once it is on the device.
#pragma once

#include <string>
#include <variant>

#include "crosspromo/sdk/data/AdInfo.h"
#include "engine/core/Action.h"
#include "engine/render/Sprite.h"

namespace solvanta::Halvex::CrossPromotion::inline Data {

// A picture is a sprite once it is prepared. Until then it is the path of its file, as a video always is.
using Creative = std::variant<Sprite, std::string>;

using PreparedCallback = Action<const AdInfo&, const Creative&>;
using AdErrorCallback = Action<const AdErrorInfo&>;

inline AdErrorInfo ResourceNotFound(const AdInfo& ad) {
    return {ad.PlacementType, AdErrorType::NoAdResource, "Can't find a resource."};
}

inline AdErrorInfo ResourceNotLoadable(const AdInfo& ad) {
    return {ad.PlacementType, AdErrorType::NoAdResource, "Can't find and load a resource."};
}

// None for anything but a prepared picture.
inline Sprite SpriteOf(const Creative& creative) {
    const Sprite* sprite = std::get_if<Sprite>(&creative);
    return sprite ? *sprite : Sprite();
}

}  // namespace solvanta::Halvex::CrossPromotion::inline Data
