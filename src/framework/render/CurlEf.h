// Poses a page curl: the mask and the shade follow the fold as the curled corner is moved.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class CurlEf : public Component {
public:
    Ref<Object> front;
    Ref<Object> mask;
    Ref<Object> gradOutter;

    // Where the page's corner lies when it is flat.
    Vec2 pos{-240, -470};

    void Bind(Binder& bind) override;

private:
    void LateUpdate() override;
    void Pin();
};

}  // namespace solvanta
