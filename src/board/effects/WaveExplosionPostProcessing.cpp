/*
 * A touch resets the radius and starts a routine that grows it, while a post effect reads the same
 * material every frame and redraws the picture through a bent mesh. The routine only changes
 * numbers; the drawing is all in Bend.
 */
#include "board/effects/WaveExplosionPostProcessing.h"

#include <numbers>

#include "engine/Prelude.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace solvanta {
namespace {

// With a reach of 0.1, a ring at -0.2 touches nothing until its radius passes -0.1, so the picture
// stays still at first.
constexpr float START_RADIUS = -0.2f;
constexpr float END_RADIUS = 0.6f;
constexpr float SPEED = 0.1f;
constexpr double STEP_SECONDS = 0.01;

constexpr Vec2 SCREEN{platform::LogicalWidth, platform::LogicalHeight};
constexpr float RING_REACH = 0.1f;  // To either side of the radius.
constexpr float PUSH_PIXELS = 18;
constexpr float MESH_PIXELS = 24;

// Points are measured from the screen's middle. The sine is zero at the radius and at both rims,
// so the bend blends into the still picture. Halfway out, at 0.5, a point moves 18 pixels outward;
// at -0.5 it moves 18 inward.
Vec2 Displace(Vec2 point, const WaveExplosionPostProcessing::Material& ring) {
    const Vec2 away = point - (ring.center - 0.5f) * SCREEN;
    const float distance = glm::length(away);
    const float across = (distance / SCREEN.y - ring.radius) / RING_REACH;
    // A point exactly at the center has no direction, and dividing by its distance would fail.
    if (distance == 0 || std::abs(across) >= 1) return point;
    return point + away / distance * PUSH_PIXELS * std::sin(across * std::numbers::pi_v<float>);
}

}  // namespace

void WaveExplosionPostProcessing::OnCreate() {
    Renderer::PostEffects().Add({this, &WaveExplosionPostProcessing::Bend});
}

void WaveExplosionPostProcessing::Update() {
    if (!Input::IsDown()) return;
    SetRadius(START_RADIUS);
    StartRoutine(COPlay());
}

Routine WaveExplosionPostProcessing::COPlay() {
    mat.center = Vec2(0.5f);
    while (mat.radius < END_RADIUS) {
        mat.radius += Time::Delta() * SPEED;
        co_await Seconds(STEP_SECONDS);
    }
}

// There are no shaders, so the finished frame is drawn again on a fine mesh whose corners the ring moves.
void WaveExplosionPostProcessing::Bend(platform::DrawList& list) {
    if (!IsActiveAndEnabled()) return;
    platform::Display& display = Service<platform::Display>();
    // The capture draws from the list, so it has to come before the list is emptied for the mesh.
    const Sprite picture = Sprite::FromBitmap(display.Capture(list));
    list = {};

    Painter painter(list, display.PixelScale());
    painter.Place({}, 1, std::nullopt);
    for (float y = 0; y < SCREEN.y; y += MESH_PIXELS) {
        for (float x = 0; x < SCREEN.x; x += MESH_PIXELS) {
            const Vec2 low{x, y};
            const Vec2 high = low + MESH_PIXELS;
            std::array<Vec2, 4> corners{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
            for (Vec2& corner : corners) corner = Displace(corner - SCREEN / 2.f, mat);
            // The texture coordinates come from the unmoved corners, so each tile keeps its part
            // of the picture while its shape bends. Neighbors move shared corners alike, which
            // leaves no gaps.
            painter.DrawQuad(picture, corners, {}, Blend::Normal, {low / SCREEN, high / SCREEN});
        }
    }
}

SOLVANTA_COMPONENT(WaveExplosionPostProcessing);

}  // namespace solvanta
