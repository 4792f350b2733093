#include "platform/desktop/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace solvanta::platform {
namespace {

// Half of the 2^31 at which the product wraps, a margin for the renderer's own rounding inside a triangle.
constexpr double Limit = 1 << 30;
// The renderer's fixed point has one bit of fraction, so its doubled cross product is eight times the area.
constexpr double AreaScale = 4;
// Each cut quarters a piece's area. Twelve make room for a triangle some 700,000 pixels across drawn from
// texel 4096, mostly off the screen; a piece that still does not fit is left out, as a hole is better than a
// crash.
constexpr int MaxCuts = 12;
// Pieces are kept when they come this close to the clip, in pixels, as the renderer rounds their corners.
constexpr float VisibleMargin = 2;

double Load(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, glm::ivec2 textureSize) {
    // The renderer drops the fraction of every position and texel position.
    const auto whole = [](float value) { return std::trunc(static_cast<double>(value)); };
    const auto texel = [&](const SDL_Vertex& corner) {
        return std::max(std::abs(whole(corner.tex_coord.x * static_cast<float>(textureSize.x))),
                        std::abs(whole(corner.tex_coord.y * static_cast<float>(textureSize.y))));
    };
    const double cross =
        (whole(b.position.x) - whole(a.position.x)) * (whole(c.position.y) - whole(a.position.y)) -
        (whole(b.position.y) - whole(a.position.y)) * (whole(c.position.x) - whole(a.position.x));
    return std::max({texel(a), texel(b), texel(c)}) * AreaScale * std::abs(cross);
}

int CutsNeeded(double load) {
    int cuts = 0;
    for (; load >= Limit && cuts < MaxCuts; load /= 4) ++cuts;
    return cuts;
}

SDL_Vertex Midpoint(const SDL_Vertex& p, const SDL_Vertex& q) {
    // Symmetric in p and q, so that two triangles cutting the edge they share make the same corner.
    const auto half = [](float x, float y) { return (x + y) / 2; };
    const auto halfByte = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{half(p.position.x, q.position.x), half(p.position.y, q.position.y)},
            {halfByte(p.color.r, q.color.r), halfByte(p.color.g, q.color.g), halfByte(p.color.b, q.color.b),
             halfByte(p.color.a, q.color.a)},
            {half(p.tex_coord.x, q.tex_coord.x), half(p.tex_coord.y, q.tex_coord.y)}};
}

}  // namespace

std::span<const int> SoftwareTriangles::Fit(std::vector<SDL_Vertex>& allVertices,
                                            std::span<const int> triangles, glm::ivec2 size,
                                            const SDL_Rect& clip) {
    vertices = &allVertices;
    textureSize = size;
    visible = {static_cast<float>(clip.x) - VisibleMargin, static_cast<float>(clip.y) - VisibleMargin,
               static_cast<float>(clip.w) + 2 * VisibleMargin,
               static_cast<float>(clip.h) + 2 * VisibleMargin};
    const size_t count = triangles.size() / 3;
    const auto corner = [&](size_t triangle, size_t which) { return triangles[3 * triangle + which]; };

    depths.clear();
    for (size_t triangle = 0; triangle < count; ++triangle) {
        const auto& v = allVertices;
        depths.push_back(CutsNeeded(
            Load(v[corner(triangle, 0)], v[corner(triangle, 1)], v[corner(triangle, 2)], textureSize)));
    }
    if (std::ranges::all_of(depths, [](int cuts) { return cuts == 0; })) return triangles;

    // Triangles that share a corner are cut alike, so that pieces along a shared edge meet corner to corner:
    // a corner that lay on a neighbour's uncut edge would be rounded to a pixel beside that edge.
    parents.resize(allVertices.size());
    std::iota(parents.begin(), parents.end(), 0);
    for (size_t triangle = 0; triangle < count; ++triangle) {
        Join(corner(triangle, 0), corner(triangle, 1));
        Join(corner(triangle, 0), corner(triangle, 2));
    }
    deepestOfGroup.assign(allVertices.size(), 0);
    for (size_t triangle = 0; triangle < count; ++triangle) {
        int& deepest = deepestOfGroup[Root(corner(triangle, 0))];
        deepest = std::max(deepest, depths[triangle]);
    }

    pieces.clear();
    for (size_t triangle = 0; triangle < count; ++triangle) {
        const Corners corners{allVertices[corner(triangle, 0)], allVertices[corner(triangle, 1)],
                              allVertices[corner(triangle, 2)]};
        Cut(corners, deepestOfGroup[Root(corner(triangle, 0))], MaxCuts);
    }
    return pieces;
}

int SoftwareTriangles::Root(int vertex) {
    while (parents[vertex] != vertex) vertex = parents[vertex] = parents[parents[vertex]];
    return vertex;
}

void SoftwareTriangles::Join(int first, int second) {
    parents[Root(first)] = Root(second);
}

void SoftwareTriangles::Cut(const Corners& corners, int planned, int allowed) {
    const auto& [a, b, c] = corners;
    const float left = std::min({a.position.x, b.position.x, c.position.x});
    const float right = std::max({a.position.x, b.position.x, c.position.x});
    const float top = std::min({a.position.y, b.position.y, c.position.y});
    const float bottom = std::max({a.position.y, b.position.y, c.position.y});
    if (right < visible.x || left > visible.x + visible.w || bottom < visible.y ||
        top > visible.y + visible.h)
        return;

    const bool fits = Load(a, b, c, textureSize) < Limit;
    if (planned <= 0 && fits) {
        const int first = static_cast<int>(vertices->size());
        vertices->insert(vertices->end(), {a, b, c});
        pieces.insert(pieces.end(), {first, first + 1, first + 2});
        return;
    }
    if (allowed == 0) return;

    const SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    for (const Corners& piece :
         {Corners{a, ab, ca}, Corners{ab, b, bc}, Corners{ca, bc, c}, Corners{ab, bc, ca}})
        Cut(piece, planned - 1, allowed - 1);
}

}  // namespace solvanta::platform
