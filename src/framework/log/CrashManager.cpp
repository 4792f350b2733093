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
std::string DeviceBlock(std::string_view deviceId) {
    const auto device = platform::DeviceInfo::Read();
    const platform::DisplayInfo display = Service<platform::Display>().Info();
    return fmt::format("{} {} {} {}\n", device.model, device.name, device.type, deviceId) +
           fmt::format("{}, {}, {}, {}x {}\n", device.operatingSystem, device.language,
                       device.memoryMegabytes, device.processorCount, device.processorType) +
           fmt::format("{}x{} {}dpi FullScreen {}, {}, Unknown vmem: 0 Fill:  Max Texture: {}\n\n",
                       display.width, display.height, display.dpi, display.fullScreen ? "True" : "False",
                       display.renderer, display.maxTextureSize) +
           fmt::format(" Scene {}, {} Version {}\n\n", Scenes::ActiveName(), Engine::Name, Engine::Version);
}

// An exception carries no stack of its own, so its trace ends where it was caught.
std::string EntryFor(const LogLine& line, std::string_view deviceId) {
    return fmt::format("{}\n{}\n{}\n", line.message, fmt::join(platform::CallStack(), "\n"),
                       DeviceBlock(deviceId));
}

// Every catcher that lives writes every entry.
struct Catchers {
    std::vector<Ref<CrashManager>> all;
};

// The process ends right after, so the entry goes to the disk at once, past the entries that wait in the
// background: those may never be written, and the crash may be on the writers' own thread. Nor does it read
// the device id from the disk, should the crash come before the id was needed.
void WriteTheEnd(const LogLine& line) {
    for (const Ref<CrashManager>& catcher : RunState<Catchers>().all) {
        if (catcher) {
            Guarded([&] {
                Filelogger::ErrorLogBeforeTheEnd(EntryFor(line, DefineValues::RecalledDeviceUniqueID()));
            });
        }
    }
}

bool IsPlainException(const std::exception_ptr& unhandled) {
    try {
        if (unhandled) std::rethrow_exception(unhandled);
    } catch (const std::exception& error) {
        return typeid(error) == typeid(std::exception);
    } catch (...) {
        // Of no kind that says what it is.
    }
    return false;
}

// As the engine words an exception that it catches.
std::string Describe(const std::exception_ptr& unhandled) {
    if (!unhandled) return "Ended without an exception";
    try {
        std::rethrow_exception(unhandled);
    } catch (const std::exception& error) {
        return fmt::format("{}: {}", TypeName(typeid(error)), error.what());
    } catch (...) {
        return "Unknown exception";
    }
}

// The engine reports through the log what it catches, but whatever comes here it never caught: an exception
// that left a thread or a destructor, or an end without one.
[[noreturn]] void Terminate() {
    const std::exception_ptr unhandled = std::current_exception();
    if (IsPlainException(unhandled)) {
        CrashManager::OnUnhandledException(unhandled);
    } else {
        WriteTheEnd({LogType::Exception, Describe(unhandled)});
    }
    std::abort();
}

}  // namespace

void CrashManager::OnUnhandledException(std::exception_ptr unhandled) {
    if (IsPlainException(unhandled)) WriteTheEnd({LogType::Exception, TypeName(typeid(std::exception))});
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
    if (line.type == LogType::Error || line.type == LogType::Exception)
        Filelogger::ErrorLog(EntryFor(line, DefineValues::DeviceUniqueID()));
}

SOLVANTA_COMPONENT(CrashManager);

}  // namespace solvanta::TWGFramework
