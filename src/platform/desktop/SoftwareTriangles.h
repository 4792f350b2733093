// Cuts triangles into pieces that SDL's software renderer draws correctly. Its triangle drawer (SDL 2.26)
// multiplies a corner's texel position by eight times the triangle's area in pixels in 32-bit integers; past
// 2^31 that wraps around, and it reads rows far outside the texture.
#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace solvanta::platform {

class SoftwareTriangles {
public:
    // The batch's triangles as indices into `vertices`, in their order, with every triangle that would
    // overflow cut at its edge midpoints until each piece fits. The corners of the pieces are appended to
    // `vertices`; pieces that lie wholly outside `clip` are left out.
    std::span<const int> Fit(std::vector<SDL_Vertex>& vertices, std::span<const int> triangles,
                             glm::ivec2 textureSize, const SDL_Rect& clip);

private:
    struct Corners {
        SDL_Vertex a, b, c;
    };

    int Root(int vertex);
    void Join(int first, int second);
    // Cuts `planned` times at least, and more if a piece still does not fit, but never more than `allowed`.
    void Cut(const Corners& corners, int planned, int allowed);

    std::vector<SDL_Vertex>* vertices = nullptr;
    glm::ivec2 textureSize{};
    SDL_FRect visible{};
    std::vector<int> pieces;
    std::vector<int> depths;
    std::vector<int> parents;
    std::vector<int> deepestOfGroup;
};

}  // namespace solvanta::platform
