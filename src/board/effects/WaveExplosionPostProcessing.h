// Bends the whole picture in a ring that grows from the screen's middle, started anew while the finger is
// down.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {
namespace platform {
struct DrawList;
}

class WaveExplosionPostProcessing : public Component {
public:
    // What the bending reads, in fractions of the screen's height and of its size.
    struct Material {
        float radius = 0;
        Vec2 center{};
    };

    float GetRadius() const { return mat.radius; }
    void SetRadius(float radius) { mat.radius = radius; }
    const Material& GetMaterial() const { return mat; }

    // Grows the ring to its end. Several of these speed each other up.
    Routine COPlay();

protected:
    void OnCreate() override;

private:
    void Update() override;
    void Bend(platform::DrawList& list);

    Material mat;
};

}  // namespace solvanta
