#include "platform/desktop/SdlCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Renderer.h"
#include "support/GameTest.h"

namespace solvanta::platform {
namespace {

// A canvas that nobody sees, drawn by the named renderer of the drawing library.
std::unique_ptr<SdlCanvas> OffscreenCanvas(const char* renderer, int width, int height) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, renderer, SDL_HINT_OVERRIDE);
    auto canvas = std::make_unique<SdlCanvas>(SdlCanvas::Kind::Offscreen, "", width, height);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    return canvas;
}

double Distance(Pixel a, Pixel b) {
    const auto square = [](int difference) { return difference * difference; };
    return std::sqrt((square(a.r - b.r) + square(a.g - b.g) + square(a.b - b.b)) / 3.0) / 255;
}

// The atlas page that the game's largest pictures come from is of about this size. Drawn big from its bottom
// rows, a triangle's texel position times eight times its area passes 2^31.
constexpr int TextureWidth = 2044;
constexpr int TextureHeight = 1694;
constexpr int FirstRow = 1512;
constexpr int PartWidth = 600;
constexpr int PartHeight = TextureHeight - FirstRow;
constexpr Pixel Elsewhere{255, 0, 0, 255};

// Red and green rise across the part; everything else on the page is plain red.
Pixel PartColor(double x, double y) {
    return {static_cast<uint8_t>(255 * x / PartWidth), static_cast<uint8_t>(255 * y / PartHeight), 128, 255};
}

std::shared_ptr<Texture> TallTexture() {
    Bitmap page(TextureWidth, TextureHeight, Elsewhere);
    for (int y = 0; y < PartHeight; ++y) {
        for (int x = 0; x < PartWidth; ++x) page.At(x, FirstRow + y) = PartColor(x + 0.5, y + 0.5);
    }
    return std::make_shared<Texture>(std::move(page));
}

TEST(SdlCanvas, SoftwareDrawsAStretchedQuadFromTheBottomOfATallTexture) {
    // At the logical size a logical pixel is a pixel; the quad's top left corner is at pixel (100, 200).
    const glm::ivec2 corner{100, 200};
    const glm::ivec2 size{1200, 400};
    const std::unique_ptr<SdlCanvas> canvas = OffscreenCanvas("software", LogicalWidth, LogicalHeight);
    ASSERT_EQ(canvas->Info().renderer, "software");

    const auto logical = [](glm::ivec2 pixel) {
        return glm::vec2(pixel.x - LogicalWidth / 2, LogicalHeight / 2 - pixel.y);
    };
    const glm::vec2 uvFirst(0, static_cast<float>(FirstRow) / TextureHeight);
    const glm::vec2 uvEnd(static_cast<float>(PartWidth) / TextureWidth, 1);
    // One corner is a shade less opaque: a quad of one colour the library would draw as a copy of a
    // rectangle, which it gets right.
    const Pixel white{255, 255, 255, 255}, almostWhite{255, 255, 255, 254};
    DrawList list;
    list.vertices = {{logical(corner), white, uvFirst},
                     {logical(corner + glm::ivec2(size.x, 0)), white, {uvEnd.x, uvFirst.y}},
                     {logical(corner + size), white, uvEnd},
                     {logical(corner + glm::ivec2(0, size.y)), almostWhite, {uvFirst.x, uvEnd.y}}};
    list.indices = {0, 1, 2, 0, 2, 3};
    list.batches = {{TallTexture(), Blend::Normal, std::nullopt, 0, 6}};
    const Bitmap picture = canvas->Capture(list);

    // One texel of the part is half a step of colour; nearest sampling may pick its neighbour.
    constexpr double Tolerance = 3.0 / 255;
    constexpr int Border = 2;
    int wrong = 0;
    for (int y = Border; y < size.y - Border; ++y) {
        for (int x = Border; x < size.x - Border; ++x) {
            const Pixel expected = PartColor((x + 0.5) * PartWidth / size.x, (y + 0.5) * PartHeight / size.y);
            wrong += Distance(picture.At(corner.x + x, corner.y + y), expected) > Tolerance;
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << (size.x - 2 * Border) * (size.y - 2 * Border) << " pixels";
}

// A pixel counts as different when no pixel within one of it in the other picture is near its colour. That
// forgives the edges that one renderer filters and the other samples, and nothing that is drawn elsewhere.
double DifferingShare(const Bitmap& a, const Bitmap& b) {
    constexpr double Fuzz = 0.1;
    int differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = std::clamp(x + dx, 0, b.width - 1),
                              ny = std::clamp(y + dy, 0, b.height - 1);
                    near = Distance(a.At(x, y), b.At(nx, ny)) <= Fuzz;
                }
            }
            differing += !near;
        }
    }
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

class Renderers : public test::GameTest {
protected:
    // It lives as long as the test program: an unloaded GL driver leaves allocations behind that the leak
    // checker would count as ours.
    SdlCanvas& OpenGlCanvas() {
        static SdlCanvas* const canvas = OffscreenCanvas("opengl", options.width, options.height).release();
        return *canvas;
    }
};

TEST_F(Renderers, DrawTheGamesScreensAlike) {
    constexpr double MostDiffering = 0.01;
    const struct {
        const char* name;
        const char* lines;
    } screens[] = {
        {"title", "expect LoginScene/Start \n wait 1"},
        {"daily gifts over the lobby", "lobby 60 \n tap DailyRewardButton \n wait 1"},
        {"tutorial of level 2", "level 2 \n wait 2"},
    };
    for (const auto& [name, lines] : screens) {
        Drive(lines);
        // Every texture afresh, as a canvas takes the rows of a texture that changed since it last drew.
        const std::unique_ptr<SdlCanvas> software =
            OffscreenCanvas("software", options.width, options.height);
        SdlCanvas& opengl = OpenGlCanvas();
        ASSERT_EQ(opengl.Info().renderer, "opengl");
        opengl.ForgetTextures();
        const DrawList& list = Renderer::BuildDrawList();
        const double share = DifferingShare(software->Capture(list), opengl.Capture(list));
        EXPECT_LT(share, MostDiffering) << name;
    }
}

}  // namespace
}  // namespace solvanta::platform
