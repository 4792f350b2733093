// Playback behind the run's music and effect switches.
#pragma once

#include <string_view>

namespace solvanta::AudioManager {

// With ignoreAlreadyPlaying, a sound that is playing is not started again.
void PlayBGM(std::string_view audioID, bool ignoreAlreadyPlaying = false);
void PlayEffect(std::string_view audioID, bool ignoreAlreadyPlaying = false);
void StopEffect(std::string_view audioID);
void StopAll();

}  // namespace solvanta::AudioManager
