// The largest picture from outside that one use of it will decode. Decoded pixels cost four bytes each
// whatever the file's size, so a small file could ask for gigabytes; its header tells before any is spent.
#pragma once

#include <string_view>

namespace solvanta {

struct PictureLimit {
    std::string_view use;  // What the picture is for, named in the log when one is refused.
    int width = 0;
    int height = 0;

    // False, with a line in the log, when the bytes declare a larger picture or no size that can be read, or
    // hold more pixels than they declare.
    bool Admits(std::string_view bytes) const;
};

}  // namespace solvanta
