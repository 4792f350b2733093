// Packs drawings into texture pages and lists where each one lies.
#pragma once

#include "Drawing.h"

namespace solvanta::bake {

// Writes <name>.xml and the pages <name>-0.png, <name>-1.png, ... into the folder.
void WriteAtlas(const std::vector<Drawing>& drawings, const std::string& name,
                const std::filesystem::path& folder);

}  // namespace solvanta::bake
