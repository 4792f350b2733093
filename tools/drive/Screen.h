// What a player could see and touch right now.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace solvanta::drive {

// Active, not faded out or shrunk away, and not outside the screen. Something else may cover it.
bool IsOnScreen(const Object& object);

// Those objects on screen that the name or path fits.
std::vector<Ref<Object>> FindOnScreen(std::string_view path);

bool Shows(std::string_view path);

Vec2 VisibleCentre(const Object& object);

// Where a tap would be acted on by the object, by something in it or by the button it is part of.
std::optional<Vec2> TapPoint(const Object& object);

// The same for the first object on screen that the path fits and that takes a tap.
std::optional<Vec2> FindTap(std::string_view path);

// A point for everything that would act on a tap.
std::vector<Vec2> AllTapPoints();

// The scene, the popup and the blocker, for error messages.
std::string DescribeScreen();

}  // namespace solvanta::drive
