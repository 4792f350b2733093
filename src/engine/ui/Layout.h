// Lines up the active children in a row, a column or a grid, around the object's centre.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class Layout : public Component {
public:
    enum class Direction { Row, Column };
    enum class Align { Start, Centre, End };

    void Bind(Binder& bind) override;

    // Happens every frame by itself; call it when the places are needed sooner.
    void Arrange();

protected:
    void OnEnable() override { Arrange(); }

private:
    void LateUpdate() override { Arrange(); }

    Direction direction = Direction::Row;
    Align align = Align::Centre;
    Vec2 spacing{};
    int wrapAfter = 0;  // Children to a line; 0 for one line.
    bool fit = false;   // Resize the object around its children.
    Vec2 padding{};
};

}  // namespace solvanta
