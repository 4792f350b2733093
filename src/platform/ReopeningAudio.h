// Keeps the game's sound going when its device goes away and comes back, as a sound server does when it
// restarts. Meanwhile the game plays silently, and once the device is open again the music and the
// looping effects that should be heard go on.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/Audio.h"
#include "platform/Clock.h"

namespace solvanta::platform {

class ReopeningAudio final : public Audio {
public:
    // Gives nullptr when there is no device. A machine that had none at the start is left silent, so
    // that it is not asked again and again for something it never offered.
    using Opener = std::function<std::shared_ptr<Audio>()>;
    static constexpr std::chrono::seconds RetryInterval{2};

    ReopeningAudio(const Clock& clock, Opener open);

    bool PlayEffect(const Path& file, float volume, bool loop) override;
    void SetEffectVolume(const Path& file, float volume) override;
    void StopEffect(const Path& file) override;
    bool IsEffectPlaying(const Path& file) const override { return device->IsEffectPlaying(file); }

    bool PlayMusic(const Path& file, float volume, bool loop, double startSeconds) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override { return device->IsMusicPlaying(); }

    void PlaySoundtrack(std::span<const int16_t> samples) override { device->PlaySoundtrack(samples); }
    void SetSoundtrackMuted(bool muted) override;
    void StopSoundtrack() override { device->StopSoundtrack(); }

    void SetPaused(bool paused) override;

    void Poll() override;

private:
    struct Music {
        Path file;
        float volume;
    };

    void Reopen();

    const Clock& clock;
    Opener open;
    std::shared_ptr<Audio> device;
    std::optional<TimePoint> lastTry;  // Set while the device is away.

    // What the game still expects to hear: a piece of music that loops, effects that loop.
    std::optional<Music> music;
    std::map<Path, float> loops;
    bool paused = false;
    bool soundtrackMuted = false;
};

}  // namespace solvanta::platform
