// solvanta-server: the stand-in server by itself.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "platform/Console.h"
#include "standin/server/Server.h"
#include "standin/server/SocketFront.h"

namespace {

using namespace solvanta;

void Serve(const platform::Folders& folders, int port) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads started later inherit this mask, so it has to be set before the server and the front
    // are made.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const platform::SystemClock clock;
    const platform::Path dataFolder = standin::Server::DataFolder(folders);
    standin::Server server(clock, dataFolder, folders.shipped);
    // Declared after the server it refers to, so it is destroyed first when this function ends.
    const standin::SocketFront front(server, port);

    // A file rather than the terminal, because one of the settings is a key.
    platform::Json settings;
    // The address is asked of the running front and not built from `port`, which may be 0 for any
    // free one.
    for (const auto& [key, value] : server.SettingsFor(front.Address())) settings.Set(key, value);
    const platform::Path settingsFile = dataFolder / "keys" / "settings.json";
    platform::Files(folders).Write(settingsFile, settings.Dump(2));

    // Standard output carries the address alone, so a script can read it, while the hint goes to
    // standard error.
    Console::Print("{}\n", front.Address());
    Console::PrintError("To play against it: solvanta --settings {}\n", settingsFile.string());

    int received = 0;
    // Blocks until SIGINT or SIGTERM arrives; returning then destroys the locals in reverse order.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    Console::Prepare();
    std::optional<std::string> dataDir;
    int port = 0;
    CLI::App app("The stand-in game server and content host. It listens on loopback only.");
    app.add_option("--data-dir", dataDir, "Where accounts and keys are kept");
    app.add_option("--port", port, "The port; any free one by default")->check(CLI::Range(0, 65535));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports --help by throwing a ParseError, so reaching this does not always
        // mean a bad argument.
        return Console::Answer(app, error);
    }

    try {
        Serve(platform::Folders::Locate(dataDir), port);
        return 0;
    } catch (const std::exception& error) {
        Console::PrintError("solvanta-server: {}\n", error.what());
        return 1;
    }
}
