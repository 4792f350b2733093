// The functions that led to a call.
#pragma once

#include <string>
#include <vector>

namespace solvanta::platform {

// Innermost first. A function whose name the program does not export is "file+offset", for addr2line.
std::vector<std::string> CallStack();

}  // namespace solvanta::platform
