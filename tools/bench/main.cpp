// solvanta-bench [NAME...]: prints the performance figures, one "name value unit" a line.

#include <fmt/format.h>

#include <algorithm>

#include "bench/Benchmark.h"

using solvanta::bench::Benchmark;

int main(int argc, char** argv) try {
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    std::vector<std::string_view> names;
    for (const Benchmark* benchmark : Benchmark::All()) names.push_back(benchmark->Name());
    for (std::string_view name : wanted) {
        if (std::ranges::count(names, name) > 0) continue;
        const bool isHelp = name == "--help";
        fmt::print(isHelp ? stdout : stderr, "usage: solvanta-bench [{}]...\n", fmt::join(names, " | "));
        return isHelp ? 0 : 1;
    }

    for (const Benchmark* benchmark : Benchmark::All()) {
        if (wanted.empty() || std::ranges::count(wanted, benchmark->Name()) > 0) benchmark->Run();
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "solvanta-bench: {}\n", error.what());
    return 1;
}
