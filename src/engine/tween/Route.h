// A line or curve through waypoints, measured so that it can be travelled at an even speed.
#pragma once

#include "engine/tween/Tween.h"

namespace solvanta::tween {

class Route {
public:
    Route(Vec2 start, std::vector<Vec2> waypoints, PathType type);

    // Progress runs from 0 to 1. The start is waypoint 0.
    Vec2 PlaceAt(float progress) const;
    int LastWaypointAt(float progress) const { return static_cast<int>(SampleAt(progress)) / samplesPerLeg; }

private:
    size_t SampleAt(float progress) const;

    int samplesPerLeg;
    std::vector<Vec2> samples;
    std::vector<float> distances;
};

}  // namespace solvanta::tween
