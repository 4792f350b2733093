// Loads the scenes of assets/scenes. A load destroys the old scene before it creates the new one.
#pragma once

#include <memory>
#include <string>

namespace solvanta {

struct SceneLoad {
    std::string name;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

class Scenes {
public:
    // Now. Throws AssetError, leaving the old scene in place, when the file is missing or malformed.
    static void Load(const std::string& name);

    // Early in the first later frame in which activation is allowed. Replaces a load that still waits.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name, bool allowActivation = true);

    static const std::string& ActiveName();

private:
    friend class Engine;
    static void ContinueLoading();
};

}  // namespace solvanta
