// The files shipped with the game.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Xml.h"

namespace solvanta {

// A missing or broken asset. The message names it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Paths are relative to the shipped folder.
class Assets {
public:
    static bool Exists(const std::string& path);
    static std::string Read(const std::string& path);
    static platform::XmlNode ReadXml(const std::string& path);

    // The files below a folder, relative to it and without their extension: "popups/ErrorPopup".
    static std::vector<std::string> Names(const std::string& folder);

    // Frees the atlases that nothing shows any more.
    static void UnloadUnused();
};

}  // namespace solvanta
