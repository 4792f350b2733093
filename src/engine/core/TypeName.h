// A type's name as the logs show it: "TWGFramework.TLog" for solvanta::TWGFramework::TLog.
#pragma once

#include <string>
#include <typeinfo>

namespace solvanta {

std::string TypeName(const std::type_info& type);

}  // namespace solvanta
