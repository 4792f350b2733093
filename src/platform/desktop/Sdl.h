// Ownership of SDL's objects, and conversion between its surfaces and our bitmaps.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/Images.h"

namespace solvanta::platform {

template <auto Free>
struct SdlDeleter {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Free>>;

using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;

Bitmap ToBitmap(SDL_Surface& surface);

// A surface on the bitmap's own pixels, for reading only.
SurfacePointer ViewOf(const Bitmap& bitmap);

}  // namespace solvanta::platform
