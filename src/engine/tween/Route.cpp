/*
 * Turns waypoints into a chain of samples with the running distance to each, so that progress
 * means a share of the whole length. The constructor fills both lists in step, and the queries
 * find their place through SampleAt.
 */
#include "engine/tween/Route.h"

#include <algorithm>

namespace solvanta::tween {
namespace {

constexpr int CurveResolution = 10;

Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
    const Vec2 square = 2.f * before - 5.f * from + 4.f * to - after;
    const Vec2 cube = 3.f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

Route::Route(Vec2 start, std::vector<Vec2> waypoints, PathType type)
    : samplesPerLeg(type == PathType::CatmullRom ? CurveResolution : 1) {
    waypoints.insert(waypoints.begin(), start);
    const int last = static_cast<int>(waypoints.size()) - 1;
    // A curve needs a neighbour on either side; the first and last legs repeat the end point
    // instead.
    const auto at = [&](int index) { return waypoints[std::clamp(index, 0, last)]; };
    for (int leg = 0; leg < last; ++leg) {
        for (int step = 0; step < samplesPerLeg; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(samplesPerLeg);
            samples.push_back(CatmullRom(at(leg - 1), at(leg), at(leg + 1), at(leg + 2), t));
        }
    }
    // Legs stop short of their own end, so the last point is added here.
    samples.push_back(waypoints.back());

    distances.push_back(0);
    for (size_t index = 1; index < samples.size(); ++index) {
        distances.push_back(distances.back() + glm::distance(samples[index - 1], samples[index]));
    }
}

size_t Route::SampleAt(float progress) const {
    // Searching for the first greater distance skips repeated points, so PlaceAt does not divide
    // by zero: in 0, 2, 2, 4 a progress of 0.5 finds index 2, whose leg is 2 long.
    const auto beyond = std::ranges::upper_bound(distances, std::max(progress, 0.f) * distances.back());
    return static_cast<size_t>(beyond - distances.begin()) - 1;
}

Vec2 Route::PlaceAt(float progress) const {
    const size_t index = SampleAt(progress);
    if (index + 1 == samples.size()) return samples.back();
    const float into = progress * distances.back() - distances[index];
    return Lerp(samples[index], samples[index + 1], into / (distances[index + 1] - distances[index]));
}

}  // namespace solvanta::tween
