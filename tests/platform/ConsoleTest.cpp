// What the programs say reaches their standard streams through Console alone, which lets no failed write
// cost a run. A write anywhere else would bring back the exception, the signal or the line in a save file.

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "support/Folders.h"

namespace solvanta::test {
namespace {

// The build's own tools run inside the build, never beside a player's game, and the build reads what they
// say.
bool IsExempt(const std::string& path) {
    return path == "src/platform/Console.cpp" || path.starts_with("tools/bake/") ||
           path == "tools/levels/compile.cpp";
}

TEST(Console, IsTheOnlyWayToTheStandardStreams) {
    const std::regex direct(
        R"(\b(stdout|stderr|std::cout|std::cerr|std::clog|STDOUT_FILENO|STDERR_FILENO|CLI11_PARSE)\b)"
        R"(|\b(fmt::print|std::print|printf|puts|fputs|putchar|perror)\s*\()");
    std::vector<std::string> writers;
    for (const char* folder : {"src", "tools"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / folder)) {
            const std::string path = entry.path().lexically_relative(SourceFolder()).string();
            const std::string extension = entry.path().extension().string();
            if ((extension != ".cpp" && extension != ".h") || IsExempt(path)) continue;
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (std::regex_search(line, direct)) writers.push_back(path + ":" + std::to_string(number));
            }
        }
    }
    EXPECT_THAT(writers, testing::IsEmpty());
}

}  // namespace
}  // namespace solvanta::test
