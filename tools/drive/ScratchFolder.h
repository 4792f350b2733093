// A throw-away data folder, so that a tool starts as a new player and never touches the real saves.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace solvanta::drive {

class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path Path() const { return path; }

private:
    std::string path = std::filesystem::temp_directory_path() / "solvanta-drive-XXXXXX";
};

}  // namespace solvanta::drive
