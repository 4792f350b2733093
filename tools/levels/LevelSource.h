// Turns a level as a designer writes it (see docs/content.md) into the record that the server serves.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace solvanta {

// The level record in JSON. Only the notation is checked here; whether the codes make a playable level is
// for the game's own validator to say. Throws std::runtime_error, naming the line.
std::string CompileLevel(int number, std::string_view source);

// The same for a file whose name starts with the level's number, such as 007.level.
std::string CompileLevelFile(const std::filesystem::path& file);

}  // namespace solvanta
