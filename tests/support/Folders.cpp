/*
 * Names the tests' input folders and ties a scratch folder to an object's lifetime.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace solvanta::test {

std::filesystem::path SourceFolder() {
    return SOURCE_FOLDER;
}

std::filesystem::path ShareFolder() {
    return SHARE_FOLDER;
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "solvanta-test-XXXXXX";
    // mkdtemp writes the real name over the X's, so the path is taken afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace solvanta::test
