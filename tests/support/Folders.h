// Where a test finds its inputs, and a scratch folder for its outputs.
#pragma once

#include <filesystem>

namespace solvanta::test {

std::filesystem::path SourceFolder();

// The baked assets and content of this build.
std::filesystem::path ShareFolder();

// A new, empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace solvanta::test
