// Draws the chequered ground of the board and the frame around whatever shape it has.
#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace solvanta {

struct LevelLayout;

class BoardFrame : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;

    void Fit(const LevelLayout& layout);

private:
    std::vector<Sprite> ground;  // Two, alternating.
    // Each in the order bottom left, top left, bottom right, top right.
    std::vector<Sprite> innerCorners;
    std::vector<Sprite> outerCorners;
    std::vector<Sprite> edges;  // Left, right, bottom, top.

    std::vector<std::pair<Sprite, Rect>> pieces;
};

}  // namespace solvanta
