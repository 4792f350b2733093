/*
 * Steps a 64-bit counter and mixes it into a number; a Range call on a range that is not empty
 * spends one such number, so equal seeds and equal calls give equal results.
 */
#include "engine/core/Random.h"

#include "engine/core/RunState.h"

namespace solvanta {

Random& Random::Shared() {
    return RunState<Random>();
}

// A counter passed through a mixing function (SplitMix64), so that neighbouring seeds are unrelated.
uint64_t Random::Next() {
    uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits first, as the span from -2000000000 to 2000000000 overflows an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    constexpr int FloatBits = 24;
    // A float holds 24 bits exactly, so unit is not rounded up to 1.
    const float unit = static_cast<float>(Next() >> (64 - FloatBits)) / (1 << FloatBits);
    return min + (max - min) * unit;
}

}  // namespace solvanta
