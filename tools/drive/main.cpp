/*
 * Runs one script against the game from the command line. The parser fills AppOptions, with the
 * size going through ReadSize, and Drive then opens the script, settles where the saves go, and
 * runs and quits the Driver. Bad arguments are answered by the console helper with its own exit
 * code, while a std::exception thrown during the run is printed and gives 1.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/ScratchFolder.h"
#include "platform/Console.h"

using namespace solvanta;

namespace {

void ReadSize(const std::string& size, AppOptions& options) {
    constexpr int LongestSide = 8192;
    char times = 0;
    // In 1280x720 the first number ends at the x, which goes into times. If no number can be read
    // at the start, the stream has failed, times stays 0 and the test below refuses the text.
    std::istringstream(size) >> options.width >> times >> options.height;
    if (times != 'x' || std::min(options.width, options.height) < 1 ||
        std::max(options.width, options.height) > LongestSide) {
        throw CLI::ValidationError("--size", "expected something like 1280x720");
    }
}

void Drive(AppOptions options, int framesPerSecond, const std::string& scriptName) {
    std::ifstream file;
    // For a dash the file is never opened. An unopened stream carries no error, so the check below
    // passes, and is_open later chooses standard input.
    if (scriptName != "-") file.open(scriptName);
    if (!file) throw std::runtime_error("Cannot read " + scriptName);

    // Declared before the driver and so destroyed after it, which keeps the folder object alive
    // for as long as the game may save. It stays empty when a data folder was given.
    std::optional<drive::ScratchFolder> scratch;
    if (!options.dataDir) options.dataDir = scratch.emplace().Path();

    drive::Driver driver(std::move(options), framesPerSecond);
    driver.RunScript(file.is_open() ? file : std::cin, scriptName);
    driver.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    Console::Prepare();
    AppOptions options;
    int framesPerSecond = 60;
    std::string script;

    CLI::App cli("Plays the game from a script, without a window and in virtual time", "solvanta-drive");
    cli.add_option("--data-dir", options.dataDir, "Keep the saves here, not in a throw-away folder")
        ->type_name("D");
    cli.add_option("--settings", options.settingsFile, "Read hosts and keys from this JSON file")
        ->type_name("F");
    cli.add_option("--seed", options.seed, "Seed the game's chance")->type_name("N");
    cli.add_option("--fps", framesPerSecond, "Frames a virtual second")->check(CLI::Range(1, 1000));
    cli.add_option("--scene", options.scene, "Open this scene instead of the login; Stage is empty")
        ->type_name("NAME");
    // ReadSize runs during the parse, and its ValidationError is a kind of ParseError, so a bad
    // size ends in the same handler as other bad arguments.
    cli.add_option_function<std::string>(
           "--size", [&](const std::string& size) { ReadSize(size, options); }, "The size of screenshots")
        ->type_name("WxH");
    cli.add_flag("--verbose", options.verbose, "Print the log");
    cli.add_option("SCRIPT", script, "A command a line; - reads standard input")->required();
    cli.footer("Commands:\n" + drive::Command::Help());
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return Console::Answer(cli, error);
    }

    try {
        Drive(std::move(options), framesPerSecond, script);
        return 0;
    } catch (const std::exception& error) {
        Console::PrintError("solvanta-drive: {}\n", error.what());
        return 1;
    }
}
