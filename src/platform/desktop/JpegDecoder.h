// Decodes JPEG pictures with the decoder's own guards: it is held to the size that the header declared, a
// file that is cut off is refused rather than painted grey, and the decoder is stopped once it starts a scan
// past MaxJpegScans, since every scan costs a pass over all the pixels.
#pragma once

#include "platform/Images.h"

namespace solvanta::platform {

DecodedPicture DecodeJpeg(std::string_view bytes, PictureSize declared);

}  // namespace solvanta::platform
