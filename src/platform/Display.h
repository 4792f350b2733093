// The screen and what the player does on it. Positions are logical pixels from the centre, y up.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Service.h"
#include "platform/Texture.h"

namespace solvanta::platform {

inline constexpr int LogicalWidth = 1920;
inline constexpr int LogicalHeight = 1080;

struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct InputEvent {
    enum class Kind { Press, Move, Release, Scroll, Back, Text, Erase, Submit, FocusGained, FocusLost, Quit };

    Kind kind;
    glm::vec2 point{};  // Where the pointer is; for Scroll, how far the wheel turned.
    std::string text{};
};

struct Vertex {
    glm::vec2 position;
    Pixel color;
    glm::vec2 uv;
};

enum class Blend { Normal, Additive };

// Triangles in drawing order, grouped into as few batches as that order allows.
struct DrawList {
    struct Clip {
        glm::vec2 min, max;
        bool operator==(const Clip&) const = default;
    };
    struct Batch {
        std::shared_ptr<Texture> texture;
        Blend blend;
        std::optional<Clip> clip;
        int firstIndex;
        int indexCount;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

struct DisplayInfo {
    int width = 0;
    int height = 0;
    float dpi = 96;
    bool fullScreen = false;
    std::string renderer;
    int maxTextureSize = 0;

    // The corners of the part that nothing covers, as fractions from the bottom left. In a window, all of it.
    glm::vec2 safeMin{0, 0};
    glm::vec2 safeMax{1, 1};
};

class Display : public Service {
public:
    virtual std::vector<InputEvent> TakeEvents() = 0;
    virtual DisplayInfo Info() const = 0;

    // Device pixels to one logical pixel.
    virtual float PixelScale() const = 0;

    // False while nobody could see a frame: no window, or a minimised one.
    virtual bool IsVisible() const = 0;
    virtual void Present(const DrawList& list) = 0;
    virtual Bitmap Capture(const DrawList& list) = 0;

    // Sleeps until the player does something or the time is over.
    virtual void WaitForEvents(double seconds) = 0;
};

}  // namespace solvanta::platform
