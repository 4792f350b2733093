// Points, rectangles, colours and 2D transforms. The screen's origin is its centre, and y points up.
#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace solvanta {

using Vec2 = glm::vec2;

inline constexpr Vec2 ScreenExtent{1920, 1080};

float Radians(float degrees);
float Degrees(float radians);

// Counter-clockwise.
Vec2 Rotated(Vec2 vector, float degrees);

struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    static Rect Screen() { return Around({}, ScreenExtent); }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Hex(uint32_t rgb) {
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// None of these clamps t, so eases may overshoot.
inline float Lerp(float from, float to, float t) {
    return from * (1 - t) + to * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;
}
inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    static Transform From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Transform operator*(const Transform& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }

    // A transform that flattens everything has no inverse, and gives one that maps every point to zero.
    Transform Inverse() const;
    bool IsFlat() const { return xAxis.x * yAxis.y == xAxis.y * yAxis.x; }
    Vec2 Scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }

    // The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace solvanta
