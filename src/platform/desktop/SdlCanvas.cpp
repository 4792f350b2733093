/*
 * Turns lists of textured triangles into SDL draw calls, for a window or for a picture read back
 * from the renderer. Logical positions have their origin in the middle and y upwards; they are
 * mapped into a centred viewport, and ToLogical takes pointer positions the opposite way. Present
 * and Capture share one drawing pass, which converts all vertices, brings the renderer's texture
 * copies up to date and then draws batch by batch in list order. Those copies are kept between
 * frames and are keyed by weak pointers, so they do not keep a texture alive.
 */
#include "platform/desktop/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/common.hpp>
#include <span>

namespace solvanta::platform {
namespace {

const glm::vec2 LogicalSize(LogicalWidth, LogicalHeight);

[[noreturn]] void Fail(const std::string& cause) {
    throw DisplayError("Cannot open a display: " + cause);
}

glm::vec2 ToPixels(glm::vec2 logical, const SDL_Rect& view) {
    // The middle of the logical area gives a share of 0.5. Its top edge, y = LogicalHeight / 2,
    // gives -0.5 + 0.5 = 0, the first row of the view, since pixels count downwards.
    const glm::vec2 share = logical / LogicalSize * glm::vec2(1, -1) + 0.5f;
    return glm::vec2(view.x, view.y) + share * glm::vec2(view.w, view.h);
}

SDL_Rect ClipRect(const std::optional<DrawList::Clip>& clip, const SDL_Rect& view) {
    if (!clip) return view;
    // The clip's max.y is its upper edge and so comes first in pixels. Adding 0.5 before the cut
    // to integers rounds to the nearest pixel: 10.4 becomes 10 and 10.6 becomes 11. Clips that
    // share an edge round it alike and neither overlap nor leave a gap.
    const glm::ivec2 first(ToPixels({clip->min.x, clip->max.y}, view) + 0.5f);
    const glm::ivec2 end(ToPixels({clip->max.x, clip->min.y}, view) + 0.5f);
    const SDL_Rect wanted{first.x, first.y, end.x - first.x, end.y - first.y};
    SDL_Rect visible{};
    return SDL_IntersectRect(&wanted, &view, &visible) ? visible : SDL_Rect{};
}

// Its socket lies in the runtime folder unless it is named in full. Asked all the same, its library would
// only add a line of its own to the one that says why there is no window.
bool IsWaylandOutOfReach() {
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    return !std::getenv("XDG_RUNTIME_DIR") && !(socket && socket[0] == '/');
}

}  // namespace

SdlCanvas::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        // Override priority beats an SDL_VIDEODRIVER from the environment, which a plain hint
        // would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn SIGINT and SIGTERM into quit events, and the offscreen display
        // reports no events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!std::getenv("SDL_VIDEODRIVER") && IsWaylandOutOfReach()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen,dummy");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL chooses its video driver in this call, so the driver hints have to be set before it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());

    // Without a screen SDL falls back to drawing nowhere, which would leave the player with nothing at all.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (kind == Kind::Window && (driver == "offscreen" || driver == "dummy") &&
        !std::getenv("SDL_VIDEODRIVER")) {
        // A constructor that throws never gets its destructor run, so the subsystem is shut down
        // by hand here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("no screen is available");
    }
}

// Members are built in the order of their declaration: video starts SDL before the window exists
// and stops it after the textures, renderer and window are gone. That also holds when a Fail below
// throws, as video is complete by then.
SdlCanvas::SdlCanvas(Kind kind, const std::string& title, int width, int height) : video(kind) {
    const bool shown = kind == Kind::Window;
    // Hidden until its owner has sized it for the screen, which SDL can only measure once it has started.
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN : 0;
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, flags));
    if (!window) Fail(SDL_GetError());
    renderer.reset(SDL_CreateRenderer(window.get(), -1, shown ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) Fail(SDL_GetError());

    SDL_RendererInfo device{};
    SDL_GetRendererInfo(renderer.get(), &device);
    if ((device.flags & SDL_RENDERER_SOFTWARE) != 0) softwareTriangles.emplace();
}

// The centred area in output pixels. With a logical aspect of 2:1, an output of 1000 by 400 would
// give 800 by 400 at x = 100. The lower bound of 1 keeps ToLogical from dividing by zero when the
// output has no size.
SDL_Rect SdlCanvas::Viewport() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const int fittedWidth = std::max(1, std::min(width, height * LogicalWidth / LogicalHeight));
    const int fittedHeight = std::max(1, std::min(height, width * LogicalHeight / LogicalWidth));
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

DisplayInfo SdlCanvas::Info() const {
    SDL_RendererInfo device{};
    SDL_GetRendererInfo(renderer.get(), &device);
    DisplayInfo info{.renderer = device.name, .maxTextureSize = device.max_texture_width};
    SDL_GetRendererOutputSize(renderer.get(), &info.width, &info.height);
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &info.dpi, nullptr, nullptr);
    // SDL's desktop full-screen flag contains this bit too, so both kinds of full screen count.
    info.fullScreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    return info;
}

bool SdlCanvas::PresentWaits() const {
    SDL_RendererInfo device{};
    SDL_GetRendererInfo(renderer.get(), &device);
    // Asks what the renderer got, as a driver need not grant the vsync that was requested.
    return (device.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

int SdlCanvas::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) != 0) return 0;
    return mode.refresh_rate;
}

glm::vec2 SdlCanvas::ToLogical(int x, int y) const {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    SDL_GetRendererOutputSize(renderer.get(), &pixels.x, &pixels.y);
    const SDL_Rect view = Viewport();
    // On a screen with two pixels to a point, a window 800 points wide has 1600 pixels, and x =
    // 400 becomes pixel 800.
    const glm::vec2 pixel = glm::vec2(x, y) * glm::vec2(pixels) / glm::vec2(points);
    const glm::vec2 share = (pixel - glm::vec2(view.x, view.y)) / glm::vec2(view.w, view.h);

    // A click on the bars counts for the picture's edge, not for what is parked beyond it.
    return (glm::clamp(share, 0.f, 1.f) - 0.5f) * LogicalSize * glm::vec2(1, -1);
}

SDL_Texture* SdlCanvas::Uploaded(const std::shared_ptr<Texture>& texture) {
    // A texture seen for the first time gets an empty entry here. If creating its copy fails, the
    // entry stays empty, Draw skips the batch, and the next draw tries again.
    auto& copy = textures[texture];
    Texture::Rows rows = texture->TakeChangedRows();
    if (!copy) {
        copy.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     texture->Width(), texture->Height()));
        // A new copy has no content yet, so it needs every row, whatever was reported as changed.
        rows = {0, texture->Height()};
    }
    if (copy && rows.count > 0) {
        const SDL_Rect area{0, rows.first, texture->Width(), rows.count};
        SDL_UpdateTexture(copy.get(), &area, &texture->Pixels().At(0, rows.first),
                          area.w * int{sizeof(Pixel)});
        // Has to follow SDL_UpdateTexture, which reads from these pixels.
        texture->ReleasePixels();
    }
    return copy.get();
}

void SdlCanvas::Draw(const DrawList& list) {
    // Copies whose texture has lost its last owner are freed at the next draw, not at once.
    std::erase_if(textures, [](const auto& entry) { return entry.first.expired(); });

    const SDL_Rect view = Viewport();
    // Converted in list order, so the indices of each batch stay valid. Fit only appends behind
    // them.
    vertices.clear();
    for (const auto& [position, color, uv] : list.vertices) {
        const glm::vec2 pixel = ToPixels(position, view);
        vertices.push_back({{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    }

    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    for (const DrawList::Batch& batch : list.batches) {
        const SDL_Rect clip = ClipRect(batch.clip, view);
        SDL_Texture* texture = Uploaded(batch.texture);
        if (!texture || SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer.get(), &clip);
        // The blend mode belongs to the SDL texture, which batches with different modes may share,
        // so it is set each time.
        SDL_SetTextureBlendMode(texture,
                                batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        std::span<const int> triangles(list.indices.data() + batch.firstIndex, batch.indexCount);
        if (softwareTriangles) {
            // Fit may add to vertices and so move them, which is why their address and count are
            // read only afterwards.
            triangles = softwareTriangles->Fit(vertices, triangles,
                                               {batch.texture->Width(), batch.texture->Height()}, clip);
        }
        SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                           triangles.data(), static_cast<int>(triangles.size()));
    }
}

void SdlCanvas::Present(const DrawList& list) {
    Draw(list);
    SDL_RenderPresent(renderer.get());
}

// Reads the viewport alone, so the picture has no bars and may be smaller than the output. It is
// read without presenting first, as a presented back buffer has no dependable content.
Bitmap SdlCanvas::Capture(const DrawList& list) {
    Draw(list);
    const SDL_Rect view = Viewport();
    Bitmap picture(view.w, view.h);
    SDL_RenderReadPixels(renderer.get(), &view, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                         view.w * int{sizeof(Pixel)});
    // Makes the picture opaque, whatever alpha the render target holds.
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace solvanta::platform
