// The picture that the desktop shows for the game's window.
#pragma once

#include "platform/Files.h"
#include "platform/Images.h"

namespace solvanta {

// Cut out of its atlas, since the window opens before any texture can exist. Empty when it is missing.
platform::Bitmap WindowIcon(const platform::Files& files, platform::Images& images);

}  // namespace solvanta
