// Turns the scene tree into a draw list, and shows or captures it.
#pragma once

#include "engine/core/Signal.h"
#include "platform/Display.h"

namespace solvanta {

class Renderer {
public:
    // Valid until the next call.
    static const platform::DrawList& BuildDrawList();

    // The screen as it is now, at the display's size.
    static platform::Bitmap Capture();

    // Full-screen effects: each listener may replace the finished list, for instance by a warped capture.
    static Signal<platform::DrawList&>& PostEffects();

private:
    friend class Engine;
    static void Present();
};

}  // namespace solvanta
