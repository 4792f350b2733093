// Shakes the board's layers after a blast, as hard and as long as the scene's table says for its kind.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Object.h"

namespace solvanta {

enum class ShakeType {
    ROCKET_HOR = 55,
    ROCKET_VER,
    TNT_FIRST,
    TNT_SECOND,
    UFO,
    ROCKETxROCKET,
    TNTxROCKET,
    TNTxTNT_FIRST,
    TNTxTNT_SECOND,
    UFOxROCKET,
    UFOxTNT,
    UFOxUFO,
    PUNCH_GUN,
    DART_HOR,
    DART_VER,
};

// The shake of one kind of blast.
class ShakeInfo : public Component {
public:
    void Bind(Binder& bind) override;

    ShakeType target = ShakeType::ROCKET_HOR;
    float delay = 0;
    float duration = 0;
    Vec2 shakeFactor{};  // The largest offset, in pixels.
};

class BoardShaker : public Component {
public:
    void Bind(Binder& bind) override;

    // Cuts a running shake short.
    void Shake(ShakeType type);
    void SetPosition(Vec2 offset);

private:
    Routine shaking(Ref<ShakeInfo> info);

    std::vector<Ref<Object>> listShakeTargets;
    Ref<Object> shakeData;     // Holds the ShakeInfo components.
    float shakeFrequency = 0;  // Seconds between two offsets.
    RoutineHandle shakeRoutine;
    Random random;  // Its own, so that the frame rate has no say in what falls.
};

}  // namespace solvanta
