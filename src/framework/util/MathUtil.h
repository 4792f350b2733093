// Small sums on angles, points and dates.
#pragma once

#include <glm/vec2.hpp>

#include "platform/Clock.h"

namespace solvanta::MathUtil {

// Hours from d1 to d2, with fractions.
double HowManyTimeDiff(platform::TimePoint d1, platform::TimePoint d2);
bool IsPastHoursAsWantHours(platform::TimePoint d1, platform::TimePoint d2, double wantHours);
bool IsPastHoursAsWantMinutes(platform::TimePoint d1, platform::TimePoint d2, double wantMinutes);

float RadToDeg(float radians);
float DegToRad(float degrees);

// The direction of an angle, of length 1.
glm::vec2 RadianToVector3(float radians);
glm::vec2 DegreeToVector3(float degrees);

glm::vec2 GetMidPosition(glm::vec2 p1, glm::vec2 p2);
float GetDistance(glm::vec2 p1, glm::vec2 p2);

// The bearing of p1 seen from p2, clockwise from straight up: 0 to 360.
float GetDegreeBetweenTwoPoint(glm::vec2 p1, glm::vec2 p2);

template <class Number>
constexpr bool IsRange(Number min, Number max, Number value) {
    return min <= value && value <= max;
}

template <class Number>
constexpr Number Clamp(Number value, Number min, Number max) {
    return value < min ? min : value > max ? max : value;
}

}  // namespace solvanta::MathUtil
