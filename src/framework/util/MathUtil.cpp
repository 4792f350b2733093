/*
 * Computes time spans, angles and points without keeping any state. Directions made from an angle
 * count counter-clockwise from the right, while GetDegreeBetweenTwoPoint counts clockwise from
 * straight up, so its result cannot be passed to DegreeToVector3 unconverted.
 */
#include "framework/util/MathUtil.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace solvanta::MathUtil {

using platform::TimePoint;

double HowManyTimeDiff(TimePoint d1, TimePoint d2) {
    // Negative when d2 lies before d1.
    return std::chrono::duration<double, std::chrono::hours::period>(d2 - d1).count();
}

bool IsPastHoursAsWantHours(TimePoint d1, TimePoint d2, double wantHours) {
    return HowManyTimeDiff(d1, d2) >= wantHours;
}

bool IsPastHoursAsWantMinutes(TimePoint d1, TimePoint d2, double wantMinutes) {
    return d2 - d1 >= std::chrono::duration<double, std::chrono::minutes::period>(wantMinutes);
}

float RadToDeg(float radians) {
    return glm::degrees(radians);
}
float DegToRad(float degrees) {
    return glm::radians(degrees);
}

glm::vec2 RadianToVector3(float radians) {
    return {std::cos(radians), std::sin(radians)};
}
glm::vec2 DegreeToVector3(float degrees) {
    return RadianToVector3(DegToRad(degrees));
}

glm::vec2 GetMidPosition(glm::vec2 p1, glm::vec2 p2) {
    return (p1 + p2) / 2.f;
}
float GetDistance(glm::vec2 p1, glm::vec2 p2) {
    return glm::distance(p1, p2);
}

float GetDegreeBetweenTwoPoint(glm::vec2 p1, glm::vec2 p2) {
    // Passing x before y puts 0 at straight up. With p1 one unit to the left of p2, atan2(-1, 0)
    // is -90 degrees, which becomes 270 below.
    const float degrees = RadToDeg(std::atan2(p1.x - p2.x, p1.y - p2.y));
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace solvanta::MathUtil
