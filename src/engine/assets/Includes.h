// Resolves what templates borrow from each other: use, Param, Content, Edit, if and unless.
#pragma once

#include "platform/Xml.h"

namespace solvanta {

// The same tree made of plain objects and components only. Throws AssetError.
platform::XmlNode ResolveIncludes(platform::XmlNode root);

}  // namespace solvanta
