// solvanta-bench [NAME...]: prints the performance figures, one "name value unit" a line.

#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "bench/Benchmark.h"
#include "platform/Console.h"

namespace Console = solvanta::Console;
using solvanta::bench::Benchmark;

namespace {

// In a process of its own, so that no figure profits from another's warm caches or pays for its memory.
bool RunApart(const Benchmark& benchmark) {
    if (const pid_t child = fork(); child != 0) {
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child && status == 0;
    }
    try {
        benchmark.Run();
        std::exit(0);
    } catch (const std::exception& error) {
        Console::PrintError("solvanta-bench: {}: {}\n", benchmark.Name(), error.what());
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Console::Prepare();
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    std::vector<std::string_view> names;
    for (const Benchmark* benchmark : Benchmark::All()) names.push_back(benchmark->Name());
    for (std::string_view name : wanted) {
        if (std::ranges::count(names, name) > 0) continue;
        const bool isHelp = name == "--help";
        const std::string usage = fmt::format("usage: solvanta-bench [{}]...\n", fmt::join(names, " | "));
        if (isHelp) {
            Console::Write(usage);
        } else {
            Console::WriteError(usage);
        }
        return isHelp ? 0 : 1;
    }

    for (const Benchmark* benchmark : Benchmark::All()) {
        const bool isWanted = wanted.empty() || std::ranges::count(wanted, benchmark->Name()) > 0;
        if (isWanted && !RunApart(*benchmark)) return 1;
    }
    return 0;
}
