// The table of script commands. Any file in tools/drive/commands adds one by defining it:
//
//     const Command Back("back", "presses the back key", [](Driver& driver, const Arguments&) { ... });
#pragma once

#include <string>
#include <string_view>

#include "drive/Arguments.h"
#include "drive/DriveError.h"

namespace solvanta::drive {

class Driver;

class Command {
public:
    using Body = void (*)(Driver&, const Arguments&);

    // The first command that needs the game launches it, so those that prepare a run can come before.
    enum class Needs { Game, Nothing };

    // The usage is the name and then a word an argument: UPPER for a value, [OPTIONAL], or REST... for any
    // number. Lower-case words belong to the name, so "print tree" and "print board" are two commands.
    Command(std::string_view usage, std::string_view summary, Body body, Needs needs = Needs::Game);

    // Throws DriveError for an unknown command or a wrong number of arguments.
    static void Run(Driver& driver, const Arguments& arguments);

    // A line a command, for --help.
    static std::string Help();

private:
    bool IsNamedBy(const Arguments& arguments) const;
    bool Accepts(size_t count) const;

    std::string_view usage;
    std::string_view summary;
    Arguments pattern;
    Body body;
    Needs needs;
};

}  // namespace solvanta::drive
