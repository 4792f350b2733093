/*
 * Turns linear progress into eased progress. Each family is written once, as its In curve, and the
 * Out and InOut sides are made from that by mirroring. Eased settles both ends before any formula
 * runs, because Expo, for one, gives 2^-10 at 0 instead of 0.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace solvanta {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Side { In, Out, InOut, Count };

constexpr float Pi = std::numbers::pi_v<float>;

// A ball dropped at 0 that has come to rest at 1: four parabolas, each a quarter as high as the last.
float Bounced(float t) {
    // The arcs meet at height 1: at x = 1 the second gives 0.25 + 0.75.
    const float x = t * 2.75f;
    const auto arc = [x](float peakAt, float peak) { return (x - peakAt) * (x - peakAt) + peak; };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    if (x < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EasedIn(Family family, float t) {
    constexpr float Overshoot = 1.70158f;
    constexpr float ElasticPeriod = 0.3f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / ElasticPeriod);
        case Family::Bounce: return 1 - Bounced(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // Relies on Family and Side keeping the order of Ease: OutQuad is 5, so index 4 gives 4 / 3 =
    // 1, Quad, and 4 % 3 = 1, Out.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / static_cast<int>(Side::Count));
    switch (static_cast<Side>(index % static_cast<int>(Side::Count))) {
        case Side::In: return EasedIn(family, t);
        case Side::Out: return 1 - EasedIn(family, 1 - t);
        // Quad at 0.25 gives 0.5 * 0.5 / 2 = 0.125, and at 0.75 its mirror, 0.875.
        default: return t < 0.5f ? EasedIn(family, 2 * t) / 2 : 1 - EasedIn(family, 2 - 2 * t) / 2;
    }
}

}  // namespace solvanta
