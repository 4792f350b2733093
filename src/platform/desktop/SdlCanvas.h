// An SDL window with its renderer: draws a draw list into the largest area that keeps the logical aspect.
#pragma once

#include <map>
#include <optional>

#include "platform/Display.h"
#include "platform/desktop/Sdl.h"
#include "platform/desktop/SoftwareTriangles.h"

namespace solvanta::platform {

class SdlCanvas {
public:
    enum class Kind { Window, Offscreen };

    // Throws DisplayError.
    SdlCanvas(Kind kind, const std::string& title, int width, int height);

    SDL_Window* Window() const { return window.get(); }
    DisplayInfo Info() const;
    float PixelScale() const { return static_cast<float>(Viewport().w) / LogicalWidth; }

    // Whether presenting a frame waits for the display to show it.
    bool PresentWaits() const;
    // Frames a second of the screen that the window is on; 0 when unknown.
    int RefreshRate() const;

    // From the window's own coordinates, which are not pixels on a dense screen.
    glm::vec2 ToLogical(int x, int y) const;

    void Present(const DrawList& list);
    Bitmap Capture(const DrawList& list);

    // For when the driver has lost them.
    void ForgetTextures() { textures.clear(); }

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    SDL_Rect Viewport() const;
    void Draw(const DrawList& list);
    SDL_Texture* Uploaded(const std::shared_ptr<Texture>& texture);

    Video video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::map<std::weak_ptr<Texture>, SdlPointer<SDL_Texture, SDL_DestroyTexture>, std::owner_less<>> textures;
    std::vector<SDL_Vertex> vertices;
    // Only the software renderer needs its triangles cut.
    std::optional<SoftwareTriangles> softwareTriangles;
};

}  // namespace solvanta::platform
