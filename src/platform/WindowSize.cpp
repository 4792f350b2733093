#include "platform/WindowSize.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Console.h"
#include "platform/Display.h"
#include "platform/FileCheck.h"
#include "platform/Json.h"

namespace solvanta::platform {
namespace {

// Steps of one sixteenth and one ninth keep the proportions exact.
constexpr int WidthStep = 16;
constexpr int HeightStep = 9;
static_assert(LogicalWidth * HeightStep == LogicalHeight * WidthStep);

// Of the usable area in each direction, so that the title bar and the desktop's edges stay in view.
constexpr double ComfortableShare = 0.9;
// Room for a title bar and borders, which the window cannot measure before it is shown.
constexpr WindowSize FrameRoom{16, 48};

// The file holds a width and a height in some 35 bytes. A longer one is damaged, and is not read.
constexpr uintmax_t MaxWindowFileBytes = 4 << 10;

}  // namespace

WindowSize FitToScreen(WindowSize usable, WindowSize smallest) {
    const int steps = static_cast<int>(
        std::min(usable.width * ComfortableShare / WidthStep, usable.height * ComfortableShare / HeightStep));
    return {std::max(steps * WidthStep, smallest.width), std::max(steps * HeightStep, smallest.height)};
}

WindowSize OpeningSize(const std::optional<WindowSize>& remembered, WindowSize usable, WindowSize smallest) {
    if (!remembered) return FitToScreen(usable, smallest);
    const auto fit = [](int wanted, int room, int least) { return std::max(std::min(wanted, room), least); };
    return {fit(remembered->width, usable.width - FrameRoom.width, smallest.width),
            fit(remembered->height, usable.height - FrameRoom.height, smallest.height)};
}

WindowSizeFile::WindowSizeFile(Files& files) : files(files), path(files.Persistent() / "window.json") {}

std::optional<WindowSize> WindowSizeFile::Load() const {
    std::optional<WindowSize> size;
    const KeptContent found = files.ReadKept(path, MaxWindowFileBytes, [&](std::string_view text) {
        const std::optional<std::string> checked = FileCheck::TakeFromObject(text);
        const std::optional<Json> stored = checked ? Json::Parse(*checked) : std::nullopt;
        size = stored && stored->IsObject()
                   ? std::optional(WindowSize{(*stored)["width"].AsInt(0), (*stored)["height"].AsInt(0)})
                   : std::nullopt;
        return size && size->width > 0 && size->height > 0;
    });
    for (const std::string& damage : found.damage) Console::PrintError("{}\n", damage);
    return found.bytes ? size : std::nullopt;
}

void WindowSizeFile::Save(WindowSize size) {
    try {
        files.Write(
            path,
            FileCheck::AddToObject(Json::Object({{"width", size.width}, {"height", size.height}}).Dump(1)),
            Keeping::Spare);
    } catch (const FileError& error) {
        Console::PrintError("{}\n", error.what());
    }
}

}  // namespace solvanta::platform
