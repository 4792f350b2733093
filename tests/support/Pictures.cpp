#include "support/Pictures.h"

#include <cstdint>

namespace solvanta::test {

std::string PngHeaderOnly(int width, int height) {
    using namespace std::string_literals;
    std::string bytes = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s;
    for (const int side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>(static_cast<uint32_t>(side) >> shift);
    }
    return bytes + "\x08\x06\0\0\0"s + "crc!";  // Eight bits a channel, with alpha.
}

}  // namespace solvanta::test
