// How big the game's window opens: the size the player last chose, or one fitted to the screen.
#pragma once

#include <optional>

#include "platform/Files.h"

namespace solvanta::platform {

// In the desktop's own units, which are pixels on most screens.
struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The largest size in the picture's proportions that leaves a margin of the usable area free for the
// window's frame and the desktop around it. Never below the smallest.
WindowSize FitToScreen(WindowSize usable, WindowSize smallest);

// The remembered size where there is one, shrunk to leave room for the window's frame in the usable area;
// otherwise a fitted one.
WindowSize OpeningSize(const std::optional<WindowSize>& remembered, WindowSize usable, WindowSize smallest);

// The size that the player last chose, in a small file of its own, so that clearing the game's own
// preferences leaves it alone.
class WindowSizeFile {
public:
    explicit WindowSizeFile(Files& files);

    // Nothing when the file is missing or damaged.
    std::optional<WindowSize> Load() const;
    // A file that cannot be written is named on standard error, and the old size stays.
    void Save(WindowSize size);

private:
    Files& files;
    Path path;
};

}  // namespace solvanta::platform
