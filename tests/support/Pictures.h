// Pictures that a hostile host might serve.
#pragma once

#include <string>

namespace solvanta::test {

// The header of a PNG that declares the size, and none of the pixels it would cost to decode.
std::string PngHeaderOnly(int width, int height);

}  // namespace solvanta::test
