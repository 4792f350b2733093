/*
 * Keeps a table of commands keyed by usage, which a Command joins as it is constructed, and runs
 * the one that a script line names. Run settles the name first, then the number of arguments, then
 * has the driver launch the game where that is needed, and only then calls the body.
 */
#include "drive/Command.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/format.h>

#include "drive/Driver.h"

namespace solvanta::drive {
namespace {

// Filled before main and only read afterwards.
std::map<std::string_view, const Command*>& Table() {
    // A local static exists from the first call on, so commands in other files can register in
    // whatever order their initialisers run.
    static std::map<std::string_view, const Command*> table;
    return table;
}

bool IsLiteral(const std::string& word) {
    return std::ranges::all_of(word, [](unsigned char letter) { return std::islower(letter); });
}

}  // namespace

Command::Command(std::string_view usage, std::string_view summary, Body body, Needs needs)
    : usage(usage), summary(summary), pattern(usage), body(body), needs(needs) {
    Table()[usage] = this;
}

void Command::Run(Driver& driver, const Arguments& arguments) {
    for (const auto& [usage, command] : Table()) {
        if (!command->IsNamedBy(arguments)) continue;
        if (!command->Accepts(arguments.Count())) throw DriveError(fmt::format("usage: {}", usage));
        if (command->needs == Needs::Game) driver.RequireGame();
        return command->body(driver, arguments);
    }
    throw DriveError("no such command; --help lists them");
}

std::string Command::Help() {
    std::string help;
    for (const auto& [usage, command] : Table()) help += fmt::format("  {:<28}{}\n", usage, command->summary);
    return help;
}

bool Command::IsNamedBy(const Arguments& arguments) const {
    if (arguments.Command() != pattern.Command()) return false;
    // "tap NAME" is known by tap alone, as NAME is not literal; "print board" also needs board as
    // its first word.
    if (pattern.Count() == 0 || !IsLiteral(pattern.Word(0))) return true;
    return arguments.Count() > 0 && arguments.Word(0) == pattern.Word(0);
}

bool Command::Accepts(size_t count) const {
    // "lobby [LEVEL]" requires 0 words and takes at most 1; "expect-text NAME TEXT..." requires 2
    // and has no upper limit.
    size_t required = 0;
    while (required < pattern.Count() && !pattern.Word(required).starts_with('[')) ++required;
    return count >= required && (count <= pattern.Count() || usage.ends_with("..."));
}

}  // namespace solvanta::drive
