// What a command line, a tool or a test may choose about a run.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Files.h"

namespace solvanta {

struct AppOptions {
    std::optional<platform::Path> dataDir;
    std::optional<platform::Path> settingsFile;

    // In place of the assets that lie beside the program.
    std::optional<platform::Path> shareFolder;

    // These hold over the file and the environment.
    std::map<std::string, std::string> settings;

    // No window and no sound; time moves only with Step, and the stand-in server is reached in memory.
    bool headless = false;
    // The screen of a headless run. A window fits itself to the screen.
    int width = 1280;
    int height = 720;

    // Without one, a windowed run draws its own and a headless run always takes the same.
    std::optional<uint64_t> seed;

    // Opened in place of the login scene, with only the first scene's lasting objects set up.
    std::string scene;

    // A headless frame ends once the files it has left to the background are written, so that whatever looks
    // at the disk then finds them. A window never waits for them.
    bool awaitWrites = true;

    // Prints the whole log to standard error.
    bool verbose = false;

    // In place of the plain files, so that a test can fail or watch the changes wherever they are made.
    std::function<std::shared_ptr<platform::Files>(const platform::Folders&)> makeFiles;

    // Has the last word on each run's services, so that a test can put in its own.
    std::function<void(platform::Services&)> adjustServices;
};

}  // namespace solvanta
