// A picture that can be drawn. Its pixels are decoded only when something asks for them, so a run that
// draws nothing pays nothing.
#pragma once

#include <functional>

#include "platform/Images.h"

namespace solvanta::platform {

class Texture {
public:
    struct Rows {
        int first = 0;
        int count = 0;
    };

    explicit Texture(Bitmap pixels);
    Texture(int width, int height, std::function<Bitmap()> decode);

    int Width() const { return width; }
    int Height() const { return height; }
    const Bitmap& Pixels();

    // Overwrites the area whose top-left corner is (x, y).
    void Write(int x, int y, const Bitmap& patch);

    // For the display: the rows changed since it last asked, and a way to free pixels it has copied.
    Rows TakeChangedRows();
    void ReleasePixels();

private:
    int width;
    int height;
    Bitmap bitmap;
    std::function<Bitmap()> decode;
    Rows changed;
};

}  // namespace solvanta::platform
