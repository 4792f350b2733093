#include "app/Application.h"

#include <fmt/format.h>
#include <fstream>
#include <random>
#include <sstream>

#include "app/WindowIcon.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "framework/scene/SceneController.h"
#include "platform/AppInfo.h"
#include "platform/AppLayer.h"
#include "platform/Console.h"
#include "platform/FolderLock.h"
#include "platform/Preferences.h"
#include "platform/Url.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/CurlMail.h"
#include "platform/desktop/DBusNotifications.h"
#include "platform/desktop/ModuleVideos.h"
#include "platform/desktop/SdlServices.h"
#include "standin/sdk/OutboxMail.h"
#include "standin/sdk/StandInSdks.h"
#include "standin/server/MemoryHttp.h"
#include "standin/server/Server.h"
#include "standin/server/SocketFront.h"
#include "standin/server/state/Database.h"

namespace solvanta {

using namespace platform;

namespace {

// Headless runs start at noon on an ordinary day, so that they repeat.
constexpr TimePoint VirtualStart =
    std::chrono::sys_days(std::chrono::year(2025) / 3 / 4) + std::chrono::hours(12);
constexpr uint64_t VirtualSeed = 1;

// The installation names the game's desktop entry and icon so, and puts the icon beside the game's data.
constexpr char DesktopEntry[] = "solvanta";
constexpr char InstalledIconFolder[] = "icons/hicolor/256x256/apps";

// An installation outside the desktop's own folders has an icon that only its file's address finds.
DesktopIdentity DesktopIdentityOf(const Files& files) {
    const Path icon = std::filesystem::absolute(files.Shipped().parent_path() / InstalledIconFolder /
                                                (std::string(DesktopEntry) + ".png"));
    if (!files.Exists(icon)) return {DesktopEntry, DesktopEntry};
    std::string address = "file://";
    for (const Path& part : icon.relative_path()) address += "/" + EscapeUrl(part.string());
    return {address, DesktopEntry};
}

void ProbeWrites(Files& files, const Path& folder) {
    files.CreateFolder(folder);
    files.Append(folder / ".probe", "");
    files.Remove(folder / ".probe");
}

// Better now than at the first save, when there is progress to lose. The caches and the log can do without a
// disk, so a temporary folder that takes no writes only turns them off.
void CheckWritable(Files& files) {
    ProbeWrites(files, files.Persistent());
    try {
        ProbeWrites(files, files.Temporary());
    } catch (const FileError& error) {
        files.TurnOffTemporary();
        Console::PrintError("solvanta: {}. The game plays without its caches and its log.\n", error.what());
    }
}

// The build lists what it ships. A damaged installation is named now, not when the game first reaches for
// the missing file.
void CheckShipped(const Files& files) {
    const Path listing = files.Shipped() / "files.txt";
    const std::optional<std::string> names = files.Read(listing);
    if (!names)
        throw AssetError(fmt::format("Cannot read {}: the game is not installed whole", listing.string()));
    std::istringstream lines(*names);
    for (std::string name; std::getline(lines, name);) {
        if (name.empty()) continue;
        const Path path = files.Shipped() / name;
        if (!files.Exists(path)) throw AssetError(fmt::format("{} is missing", path.string()));
        if (!std::ifstream(path)) throw AssetError(fmt::format("{} cannot be read", path.string()));
    }
}

// Faults are reported from inside the handler that caught them.
bool IsHandlingAssetError() {
    try {
        if (std::current_exception()) throw;
    } catch (const AssetError&) {
        return true;
    } catch (...) {
        // Any other fault is no reason to end the game.
    }
    return false;
}

// A full disk, or damage to the stand-in server's own data, stops the server but not the game. Its database
// holds the player's account, so it is never made afresh.
bool IsStandInStorageFault() {
    try {
        if (std::current_exception()) throw;
    } catch (const FileError&) {
        return true;
    } catch (const std::filesystem::filesystem_error&) {
        return true;
    } catch (const standin::DatabaseError&) {
        return true;
    } catch (...) {
        // Anything else, such as the shipped tables, is a damaged installation.
    }
    return false;
}

template <class Part>
Part& Require(Part* part, const char* name) {
    if (!part) throw std::runtime_error(fmt::format("This run has no {}", name));
    return *part;
}

}  // namespace

Application::Application(AppOptions chosen)
    : options(std::move(chosen)), folders(Folders::Locate(options.dataDir)) {
    if (options.shareFolder) folders.shipped = *options.shareFolder;
    files = options.makeFiles ? options.makeFiles(folders) : std::make_shared<Files>(folders);
    // Before anything is written, so that a copy that is turned away touches no file.
    lock = std::make_unique<FolderLock>(*files);
    if (!options.headless) CheckShipped(*files);
    LoadSettings();
    CheckWritable(*files);
    if (options.headless) {
        clock = std::make_shared<ManualClock>(VirtualStart);
    } else {
        clock = std::make_shared<SystemClock>();
    }
    if (!settings->Has("server_url")) StartStandInServer();
    ConfigureStandInSdks();
    SetNetwork(!settings->GetBool("offline"));
}

// The lock goes only once every write of the last run is on the disk or known to have failed, so that the
// next copy of the game never reads a save that this one is still writing.
Application::~Application() {
    Kill();
    lock.reset();
}

// One line a service. They are polled in this order, and destroyed in reverse.
Services Application::MakeServices() {
    Services services;
    services.Add<Files>(files);
    services.Add<Settings>(settings);
    services.Add<platform::Clock>(clock);
    services.Add<Preferences>(*files);
    const std::shared_ptr<Images> images = MakeImages();
    services.Add<Images>(images);
    services.Add<Display>(options.headless ? OpenOffscreenDisplay(options.width, options.height)
                                           : OpenWindow(ProductName, *files, WindowIcon(*files, *images)));
    services.Add<Videos, ModuleVideos>(options.headless ? ModuleVideos::Work::InPoll
                                                        : ModuleVideos::Work::InBackground);
    services.Add<Fonts>(MakeFonts());
    services.Add<Audio>(options.headless ? std::make_shared<Audio>() : OpenAudio(*clock));
    services.Add<Http>(MakeHttp());
    services.Add<Launcher>(options.headless ? std::make_shared<RecordingLauncher>() : MakeLauncher());
    services.Add<AppLayer>();
    standin::AddStandInSdks(services);
    services.Add<Mail>(MakeMail());
    services.Add<Notifications, DBusNotifications>(
        *clock, options.headless ? "" : DBusNotifications::SessionBus(), DesktopIdentityOf(*files));

    if (options.adjustServices) options.adjustServices(services);
    return services;
}

void Application::Launch() {
    const uint64_t seed = options.seed.value_or(options.headless ? VirtualSeed : std::random_device()());
    engine = std::make_unique<Engine>(MakeServices(), seed);
    Log::Faults().Add(Always([this](const std::string& fault) { OnFault(fault); }));
    if (options.verbose)
        Log::Written().Add([](const LogLine& line) { Console::PrintError("{}\n", line.message); });

    // Jumping on at once keeps the first scene from starting the login.
    Scenes::Load(std::string(ToString(EnumSceneNames::_0_Init)));
    if (!options.scene.empty()) SceneController::JumpToScene(options.scene);
}

void Application::Run() {
    engine->Run();
    Kill();
    if (brokenAsset) throw AssetError(*brokenAsset);
    if (unsaved) throw FileError(*unsaved);
}

void Application::Step(double seconds) {
    Clock().Advance(seconds);
    if (curlHttp) curlHttp->WaitForReplies();
    if (curlMail) curlMail->WaitForWorkers();
    engine->Frame(seconds);
    if (options.awaitWrites) engine->Services().Get<Files>().Flush();
    if (engine->IsQuitRequested()) Quit();
}

void Application::Quit() {
    if (engine) engine->Quit();
    Kill();
}

void Application::Kill() {
    if (!engine) return;

    // Requests that are still on their way belong to this run, and must go with it.
    curlHttp.reset();
    curlMail.reset();
    if (memoryHttp) memoryHttp = std::make_shared<standin::MemoryHttp>(*server, *clock);
    engine.reset();
    SetNetwork(networkOn);

    unsaved.reset();
    if (const std::optional<FileError> failure = files->Finish())
        unsaved = fmt::format("Progress since the last save is lost, as it could not be written: {}",
                              failure->what());
}

void Application::SetNetwork(bool on) {
    networkOn = on;
    if (memoryHttp) memoryHttp->SetNetwork(on);
    if (curlHttp) curlHttp->SetOffline(!on || isServerDown);
}

standin::Server& Application::Server() {
    return Require(server.get(), "stand-in server");
}

standin::MemoryHttp& Application::Network() {
    return Require(memoryHttp.get(), "network in memory");
}

ManualClock& Application::Clock() {
    return Require(dynamic_cast<ManualClock*>(clock.get()), "virtual time");
}

void Application::LoadSettings() {
    settings = std::make_shared<Settings>();
    if (options.settingsFile) settings->LoadFile(*options.settingsFile);
    settings->LoadEnvironment();
    for (const auto& [key, value] : options.settings) settings->Set(key, value);
    settings->CheckAddresses();
}

void Application::StartStandInServer() {
    const Path data = standin::Server::DataFolder(folders);
    try {
        server = std::make_unique<standin::Server>(*clock, data, folders.shipped);
    } catch (const std::exception& error) {
        const std::string fault =
            fmt::format("The stand-in server cannot use {}: {}", data.string(), error.what());
        if (!IsStandInStorageFault()) throw std::runtime_error(fault);
        // The game plays offline, as it does without a network, and the server's data is left as it is.
        Console::PrintError("solvanta: {}. The game plays offline.\n", fault);
        isServerDown = true;
        settings->Set(Settings::ServerUnavailableKey, "true");
        return;
    }
    if (options.headless) {
        memoryHttp = std::make_shared<standin::MemoryHttp>(*server, *clock);
        server->Configure(*settings, standin::MemoryHttp::Address);
    } else {
        socketFront = std::make_unique<standin::SocketFront>(*server);
        server->Configure(*settings, socketFront->Address());
    }
}

void Application::ConfigureStandInSdks() {
    // A server in its own process finds the same key when it is given the same data folder.
    if (server && !settings->Has("store_signing_key")) {
        settings->Set("store_signing_key", server->GetKeys().storeSigningKey);
    } else if (!isServerDown && !settings->Has("store_signing_key")) {
        settings->Set("store_signing_key",
                      standin::Keys::LoadOrCreate(standin::Server::DataFolder(folders)).storeSigningKey);
    }

    // Scripts should not all have to begin by answering the form.
    settings->SetIfAbsent("consent_required", options.headless ? "false" : "true");
}

std::shared_ptr<Http> Application::MakeHttp() {
    if (memoryHttp) return memoryHttp;
    const bool isLocal = IsLoopbackUrl(settings->Get("server_url"));
    curlHttp = std::make_shared<CurlHttp>(CurlHttp::Options{.needsNetwork = !isLocal});
    curlHttp->SetOffline(!networkOn || isServerDown);
    return curlHttp;
}

std::shared_ptr<Mail> Application::MakeMail() {
    if (!settings->Has("mail_host")) {
        standin::OutboxMail::Configure(*settings);
        return std::make_shared<standin::OutboxMail>(*files);
    }
    curlMail = std::make_shared<CurlMail>(
        CurlMail::Options{.host = settings->Get("mail_host"),
                          .port = settings->GetInt("mail_port", CurlMail::SubmissionPort),
                          .user = settings->Get("operations_mailbox"),
                          .password = settings->Get("mail_password"),
                          .certificateFile = settings->Get("mail_certificate_file")});
    return curlMail;
}

void Application::OnFault(const std::string& fault) {
    if (options.headless) {
        faults.push_back(fault);
    } else if (IsHandlingAssetError()) {
        if (!brokenAsset) brokenAsset = fault;
        Engine::Current().RequestQuit();
    } else if (!brokenAsset) {
        Console::PrintError("solvanta: {}\n", fault);
    }
}

}  // namespace solvanta
