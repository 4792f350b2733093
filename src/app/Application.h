// Puts the game together: folders, settings, the stand-in server and, for each run, the services and the
// engine. The window, the tools and the tests all start the game through here.
#pragma once

#include <memory>
#include <utility>

#include "app/AppOptions.h"
#include "engine/Engine.h"
#include "platform/ManualClock.h"
#include "platform/Settings.h"

namespace solvanta {

namespace platform {
class CurlHttp;
class CurlMail;
class FolderLock;
class Http;
class Mail;
}  // namespace platform

namespace standin {
class MemoryHttp;
class Server;
class SocketFront;
}  // namespace standin

// Whatever keeps the game from starting is thrown, with a message fit for the player.
class Application {
public:
    // Prepares what outlasts a run. The game itself starts with Launch. Throws AlreadyRunning while another
    // process uses the same save folder.
    explicit Application(AppOptions options);
    ~Application();

    AppOptions& Options() { return options; }
    // A change reaches the next run.
    platform::Settings& Configuration() { return *settings; }

    // Starts a run on the same folders, clock and server as any earlier one.
    void Launch();
    bool IsRunning() const { return engine != nullptr; }

    // Plays in real time until the player quits. A missing or broken asset ends the run, and is thrown.
    void Run();

    // One frame of a headless run.
    void Step(double seconds);

    // Both end the run. Only Quit lets the game save.
    void Quit();
    void Kill();

    // Why the writes of the last run that ended are not all on the disk; nothing when they are.
    const std::optional<std::string>& Unsaved() const { return unsaved; }

    // Exceptions that reached the engine and names of assets that do not exist, since the last call.
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

    // Lasts over later runs.
    void SetNetwork(bool on);

    // These throw when the run has none. The network and its log are new for each run.
    bool HasServer() const { return server != nullptr; }
    standin::Server& Server();
    standin::MemoryHttp& Network();
    platform::ManualClock& Clock();

private:
    void LoadSettings();
    void StartStandInServer();
    void ConfigureStandInSdks();
    platform::Services MakeServices();
    std::shared_ptr<platform::Http> MakeHttp();
    std::shared_ptr<platform::Mail> MakeMail();
    void OnFault(const std::string& fault);

    AppOptions options;
    platform::Folders folders;
    std::shared_ptr<platform::Files> files;
    // One copy of the game a save folder, for as long as this lasts, over every run.
    std::unique_ptr<platform::FolderLock> lock;
    std::shared_ptr<platform::Settings> settings;
    std::shared_ptr<platform::Clock> clock;
    std::unique_ptr<standin::Server> server;
    std::unique_ptr<standin::SocketFront> socketFront;
    std::shared_ptr<standin::MemoryHttp> memoryHttp;
    std::shared_ptr<platform::CurlHttp> curlHttp;
    std::shared_ptr<platform::CurlMail> curlMail;
    bool networkOn = true;
    bool isServerDown = false;  // The stand-in server could not start, so there is nothing to reach.
    std::vector<std::string> faults;
    std::optional<std::string> brokenAsset;
    std::optional<std::string> unsaved;
    std::unique_ptr<Engine> engine;
};

}  // namespace solvanta
