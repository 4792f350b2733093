/*
 * Turns the command line into AppOptions, then starts the game and plays it until it ends.
 * Starting and playing have separate try blocks because their failures are reported differently: a
 * failed start, unless another copy is already running, is also shown through ShowStartFailure,
 * while a failure thrown by Run goes only to standard error. Either way the exit code is 1.
 */
#include <CLI/CLI.hpp>
#include <optional>

#include "app/Application.h"
#include "platform/AppInfo.h"
#include "platform/Console.h"
#include "platform/FolderLock.h"
#include "platform/desktop/SdlServices.h"

namespace {

int Failed(const std::exception& error) {
    solvanta::Console::PrintError("solvanta: {}\n", error.what());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    solvanta::Console::Prepare(solvanta::Console::WhenStalled::Drop);
    solvanta::AppOptions options;

    CLI::App cli("Lorimesh:Solvanta Life, a tap-to-blast puzzle game with a home to decorate", "solvanta");
    cli.set_version_flag("--version", std::string("solvanta ") + solvanta::platform::AppVersion());
    cli.add_option("--data-dir", options.dataDir, "Keep saves and caches in this folder")->type_name("D");
    cli.add_option("--settings", options.settingsFile, "Read hosts and keys from this JSON file")
        ->type_name("F");
    cli.add_option("--scene", options.scene, "For developers: open this scene instead of the login")
        ->type_name("NAME");
    cli.add_flag("--verbose", options.verbose, "Print the log");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help and --version too, so this return also serves requests that are
        // not mistakes.
        return solvanta::Console::Answer(cli, error);
    }

    // Declared outside the try block so that the application lives on into Run; it is destroyed
    // when main returns.
    std::optional<solvanta::Application> application;
    try {
        application.emplace(options);
        application->Launch();
    } catch (const solvanta::platform::AlreadyRunning& error) {
        return Failed(error);  // The copy that runs has come to the front, which says enough.
    } catch (const std::exception& error) {
        Failed(error);
        // A game started from the desktop's menu has nobody reading its standard error.
        solvanta::platform::ShowStartFailure(solvanta::platform::ProductName, error.what());
        return 1;
    }
    try {
        application->Run();
        return 0;
    } catch (const std::exception& error) {
        return Failed(error);
    }
}
