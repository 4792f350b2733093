// The display, pictures, fonts and sound of a desktop machine.
#pragma once

#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Launcher.h"

namespace solvanta::platform {

// A resizable window, at the size the player last left it, or fitted to the screen. Closing it, SIGINT and
// SIGTERM arrive as Quit. Throws DisplayError without a screen.
std::shared_ptr<Display> OpenWindow(const std::string& title, Files& files, const Bitmap& icon = {});

// Tells the player in a window of its own why the game cannot start, and returns once it is closed. False
// where no window can be shown.
bool ShowStartFailure(const std::string& title, const std::string& message);

// A display that nobody sees. It draws only for Capture, with the same code as the window.
std::shared_ptr<Display> OpenOffscreenDisplay(int width, int height);

// The sound device, or the silent one when the machine has none. One that goes away is opened again
// when it comes back.
std::shared_ptr<Audio> OpenAudio(const Clock& clock);

// Opens links and shared pictures with the desktop's opener.
std::shared_ptr<Launcher> MakeLauncher();

std::shared_ptr<Fonts> MakeFonts();
std::shared_ptr<Images> MakeImages();

}  // namespace solvanta::platform
