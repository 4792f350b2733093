// The kinds of map that templates fill, as "key=value key=value".
#pragma once

#include <map>
#include <string>

#include "engine/assets/Template.h"

namespace solvanta {

using StringStringDictionary = std::map<std::string, std::string, std::less<>>;
using StringFloatDictionary = std::map<std::string, float, std::less<>>;
using StringSceneObjectDictionary = std::map<std::string, Template, std::less<>>;
using IntSceneObjectDictionary = std::map<int, Ref<Object>>;

}  // namespace solvanta
