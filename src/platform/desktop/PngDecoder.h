// Decodes PNG pictures in one pass with the decoder's own guards: it is held to the size that the header
// declared, it inflates no more of the compressed pixels than their rows take, and a picture whose data goes
// on past its rows, or that is cut off before its last row, is refused.
#pragma once

#include "platform/Images.h"

namespace solvanta::platform {

DecodedPicture DecodePng(std::string_view bytes, PictureSize declared);

}  // namespace solvanta::platform
