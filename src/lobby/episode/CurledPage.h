// A picture on a sheet of paper whose bottom-left corner is folded over to wherever another object is.
#pragma once

#include "engine/ui/Image.h"

namespace solvanta {

class CurledPage : public SpriteRenderer {
public:
    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;

private:
    Ref<Object> corner;
    Sprite paper;  // A flat fill, for the back of the sheet.
    Color paperColor;
    Color creaseColor;
    float creaseWidth = 0;
};

}  // namespace solvanta
