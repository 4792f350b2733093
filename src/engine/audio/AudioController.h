// Plays the baked sounds by id. An empty id plays nothing; an unknown one is also logged as missing.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace solvanta {

class AudioController {
public:
    static constexpr std::string_view MusicCategory = "BGM";
    static constexpr std::string_view EffectCategory = "SFX";

    // Volumes are clamped to the range from 0 to 1.
    static void Play(std::string_view id, float volume = 1);
    static void Stop(std::string_view id);
    static bool IsPlaying(std::string_view id);
    static bool Exists(std::string_view id);

    // Replaces the music, unless that piece is playing already.
    static void PlayMusic(std::string_view id, float volume = 1, float delay = 0, float startTime = 0);
    static void StopMusic();
    static void StopAll();

    static void SetCategoryVolume(std::string_view category, float volume);
    static float GetCategoryVolume(std::string_view category);

    // Hears the id of everything that starts to play.
    static Signal<std::string>& Played();
};

}  // namespace solvanta
