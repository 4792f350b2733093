// The programs' one way to their standard output and standard error. Nothing said there is worth a program's
// run: a write that fails (a full disk, a closed pipe, a closed stream) is dropped, and never throws.
#pragma once

#include <fmt/format.h>

#include <sstream>
#include <string_view>

namespace solvanta::platform::Console {

// What a write does when the stream's reader is alive but takes nothing more. A tool waits, as what it says
// is its result; the game drops the text, as no frame may wait for a reader.
enum class WhenStalled { Wait, Drop };

// The first call of every program. A closed standard stream is given /dev/null, so that no file opened later
// takes its number and receives the program's lines, and a closed pipe no longer ends the process.
void Prepare(WhenStalled stalled = WhenStalled::Wait);

// The text as it stands, in one write where the system takes it so, safe on any thread and in a terminate
// handler.
void Write(std::string_view text);
void WriteError(std::string_view text);

template <class... Args>
void Print(fmt::format_string<Args...> format, Args&&... args) {
    Write(fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void PrintError(fmt::format_string<Args...> format, Args&&... args) {
    WriteError(fmt::vformat(format, fmt::make_format_args(args...)));
}

// Says what a command-line parser has to say on --help, --version or a mistake, and returns its exit code.
// The parser writes to streams of its own choice, here ones that only gather the text.
template <class Parser, class Failure>
int Answer(const Parser& parser, const Failure& failure) {
    std::ostringstream out;
    std::ostringstream error;
    const int code = parser.exit(failure, out, error);
    Write(out.str());
    WriteError(error.str());
    return code;
}

}  // namespace solvanta::platform::Console

namespace solvanta {
namespace Console = platform::Console;
}  // namespace solvanta
