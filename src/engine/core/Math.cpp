/*
 * Converts angles, and builds, inverts and measures transforms held as two axes and an origin.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <numbers>

namespace solvanta {

constexpr float DegreesPerRadian = 180 / std::numbers::pi_v<float>;

float Radians(float degrees) {
    return degrees / DegreesPerRadian;
}

float Degrees(float radians) {
    return radians * DegreesPerRadian;
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Transform::From({}, degrees, {1, 1}).Apply(vector);
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    // Each axis is a turned unit vector times its scale: 90 degrees with scale 2, 3 gives about
    // (0, 2) and (-3, 0).
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Transform Transform::Inverse() const {
    if (IsFlat()) return {{}, {}, {}};
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // Needs the inverted axes first. With scale 2 and origin (6, 0) it becomes (-3, 0), which
    // takes the old origin back to zero.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 size = glm::abs(xAxis) * rect.Size().x + glm::abs(yAxis) * rect.Size().y;
    return Rect::Around(Apply(rect.Centre()), size);
}

}  // namespace solvanta
