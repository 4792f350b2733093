#include "framework/log/CrashManager.h"

#include <fmt/format.h>

#include <cstdlib>

#include "data/state/DefineValues.h"
#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"
#include "framework/log/Filelogger.h"
#include "framework/popup/ErrorPopup.h"
#include "framework/popup/PopupManager.h"
#include "platform/CallStack.h"
#include "platform/DeviceInfo.h"
#include "platform/Display.h"

namespace solvanta::TWGFramework {

namespace {

// The display does not tell the graphics vendor or its memory.
std::string DeviceBlock() {
    const auto device = platform::DeviceInfo::Read();
    const platform::DisplayInfo display = Service<platform::Display>().Info();
    return fmt::format("{} {} {} {}\n", device.model, device.name, device.type,
                       DefineValues::DeviceUniqueID()) +
           fmt::format("{}, {}, {}, {}x {}\n", device.operatingSystem, device.language,
                       device.memoryMegabytes, device.processorCount, device.processorType) +
           fmt::format("{}x{} {}dpi FullScreen {}, {}, Unknown vmem: 0 Fill:  Max Texture: {}\n\n",
                       display.width, display.height, display.dpi, display.fullScreen ? "True" : "False",
                       display.renderer, display.maxTextureSize) +
           fmt::format(" Scene {}, {} Version {}\n\n", Scenes::ActiveName(), Engine::Name, Engine::Version);
}

// Every catcher that lives writes every entry.
struct Catchers {
    std::vector<Ref<CrashManager>> all;
};

[[noreturn]] void Terminate() {
    CrashManager::OnUnhandledException(std::current_exception());
    std::abort();
}

}  // namespace

void CrashManager::OnUnhandledException(std::exception_ptr unhandled) {
    if (!unhandled) return;
    try {
        std::rethrow_exception(unhandled);
    } catch (const std::exception& error) {
        if (typeid(error) != typeid(std::exception)) return;
        for (const Ref<CrashManager>& catcher : RunState<Catchers>().all) {
            if (catcher) Guarded([&] { catcher->CaptureLog({LogType::Exception, TypeName(typeid(error))}); });
        }
    } catch (...) {
        // Not an exception of ours to describe.
    }
}

void CrashManager::ErrorPostPorcess(const std::string& sMessage) {
    PopupManager::ClearStackWithoutAnimation();
    PopupManager::ShowPopup<ErrorPopup>(Popups().ErrorPopup, {.showAfterActiveIsClosed = true})
        ->SetErrorMessage(sMessage);
}

Routine CrashManager::SendDebugMessageToServer(std::string debugText) {
    Filelogger::ErrorLog(debugText);
    co_await NextFrame();
}

void CrashManager::OnCreate() {
    Log::Written().Add({this, &CrashManager::CaptureLog});
    auto& catchers = RunState<Catchers>().all;
    std::erase(catchers, nullptr);
    catchers.emplace_back(this);
    std::set_terminate(Terminate);
}

void CrashManager::CaptureLog(const LogLine& line) {
    if (line.type != LogType::Error && line.type != LogType::Exception) return;

    // An exception carries no stack of its own, so its trace ends where it was caught.
    Filelogger::ErrorLog(
        fmt::format("{}\n{}\n{}\n", line.message, fmt::join(platform::CallStack(), "\n"), DeviceBlock()));
}

SOLVANTA_COMPONENT(CrashManager);

}  // namespace solvanta::TWGFramework
