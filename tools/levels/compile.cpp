// The build step that gathers level sources into one JSON array: solvanta-compile-levels OUTPUT SOURCE...

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "levels/LevelSource.h"

// The try block spans the whole of main, so any std::exception gives exit code 1, by which a build
// can tell failure.
int main(int argc, char** argv) try {
    if (argc < 2) throw std::runtime_error("usage: solvanta-compile-levels OUTPUT SOURCE...");
    std::vector<std::string> records;
    for (int i = 2; i < argc; ++i) records.push_back(solvanta::CompileLevelFile(argv[i]));

    // Opened only after all sources have compiled, so a faulty level leaves the earlier output
    // untouched.
    std::ofstream output(argv[1]);
    output << fmt::format("[\n{}\n]\n", fmt::join(records, ",\n")) << std::flush;
    if (!output) throw std::runtime_error(fmt::format("{}: cannot be written", argv[1]));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
