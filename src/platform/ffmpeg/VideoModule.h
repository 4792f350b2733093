// The one entry point of the decoder module, lib/solvanta/video.so.
#pragma once

#include "platform/Videos.h"

// The caller owns the result, which is null for a file that cannot be played.
extern "C" [[gnu::visibility("default")]] solvanta::platform::VideoFile* SolvantaOpenVideo(const char* path);
