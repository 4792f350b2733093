// What the fuzz targets share. Each defines Fuzz, which must survive any input.
#pragma once

#include <string_view>

namespace solvanta::fuzz {

void Fuzz(std::string_view input);

// Reports a finding unless the promise holds.
void Require(bool holds, const char* promise);

// Cuts the first line off the text, and returns it without its line end.
std::string_view TakeLine(std::string_view& text);

}  // namespace solvanta::fuzz
