// One sprite as a self-contained SVG document, and how drawings are read from source files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

namespace solvanta::bake {

struct Drawing {
    std::string name;
    std::string svg;
    double width = 0;  // In logical pixels.
    double height = 0;
    double density = 1;  // Baked pixels to a logical pixel.
    std::string slice;   // "left top right bottom", or empty.

    Canvas Render(double scale) const;
};

// A file's drawings: one for each top-level <symbol>, or else the file itself. For a folder, those of all
// its SVG files, in the order of the files' names. Names are unique.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& source, const std::filesystem::path& palette);

// A file as one drawing, whatever symbols it holds.
Drawing ReadPicture(const std::filesystem::path& file, const std::filesystem::path& palette);

}  // namespace solvanta::bake
