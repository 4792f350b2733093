// The sound device: one streamed piece of music and any number of short effects.
#pragma once

#include <cstdint>
#include <span>

#include "platform/Files.h"

namespace solvanta::platform {

// The base class is the silent device, for machines without sound. Volumes run from 0 to 1. Playing answers
// false for a file that the device cannot read.
class Audio : public Service {
public:
    virtual bool PlayEffect(const Path& /*file*/, float /*volume*/, bool /*loop*/) { return true; }
    virtual void SetEffectVolume(const Path& /*file*/, float /*volume*/) {}
    virtual void StopEffect(const Path& /*file*/) {}
    virtual bool IsEffectPlaying(const Path& /*file*/) const { return false; }

    virtual bool PlayMusic(const Path& /*file*/, float /*volume*/, bool /*loop*/, double /*startSeconds*/) {
        return true;
    }
    virtual void SetMusicVolume(float /*volume*/) {}
    virtual void StopMusic() {}
    virtual bool IsMusicPlaying() const { return false; }

    // The sound of the one video that plays: interleaved samples, which are copied.
    static constexpr int SoundtrackRate = 44100;
    static constexpr int SoundtrackChannels = 2;
    virtual void PlaySoundtrack(std::span<const int16_t> /*samples*/) {}
    virtual void SetSoundtrackMuted(bool /*muted*/) {}
    virtual void StopSoundtrack() {}

    virtual void SetPaused(bool /*paused*/) {}

    // The device went away, as when its sound server stops; it plays nothing from then on.
    virtual bool IsLost() const { return false; }
};

}  // namespace solvanta::platform
