#include "platform/ReopeningAudio.h"

#include <utility>

namespace solvanta::platform {

ReopeningAudio::ReopeningAudio(const Clock& clock, Opener open)
    : clock(clock), open(std::move(open)), device(this->open()) {
    if (!device) device = std::make_shared<Audio>();
}

bool ReopeningAudio::PlayEffect(const Path& file, float volume, bool loop) {
    if (loop) loops[file] = volume;
    return device->PlayEffect(file, volume, loop);
}

void ReopeningAudio::SetEffectVolume(const Path& file, float volume) {
    if (const auto loop = loops.find(file); loop != loops.end()) loop->second = volume;
    device->SetEffectVolume(file, volume);
}

void ReopeningAudio::StopEffect(const Path& file) {
    loops.erase(file);
    device->StopEffect(file);
}

bool ReopeningAudio::PlayMusic(const Path& file, float volume, bool loop, double startSeconds) {
    // A piece that ends by itself is not started again after a gap.
    music.reset();
    if (loop) music = Music{file, volume};
    return device->PlayMusic(file, volume, loop, startSeconds);
}

void ReopeningAudio::SetMusicVolume(float volume) {
    if (music) music->volume = volume;
    device->SetMusicVolume(volume);
}

void ReopeningAudio::StopMusic() {
    music.reset();
    device->StopMusic();
}

void ReopeningAudio::SetSoundtrackMuted(bool muted) {
    soundtrackMuted = muted;
    device->SetSoundtrackMuted(muted);
}

void ReopeningAudio::SetPaused(bool pause) {
    paused = pause;
    device->SetPaused(pause);
}

void ReopeningAudio::Poll() {
    device->Poll();
    // A lost device is let go at once: it may keep its sounds playing forever, which nobody would hear.
    if (device->IsLost()) {
        device = std::make_shared<Audio>();
        lastTry = clock.UtcNow();
        return;
    }
    // Only a device that went away is asked for again.
    if (!lastTry) return;
    const TimePoint now = clock.UtcNow();
    // A clock set back must not put off the next try for as long.
    if (now - *lastTry < RetryInterval && now >= *lastTry) return;
    lastTry = now;
    Reopen();
}

void ReopeningAudio::Reopen() {
    std::shared_ptr<Audio> opened = open();
    if (!opened) return;
    device = std::move(opened);
    lastTry.reset();
    device->SetPaused(paused);
    device->SetSoundtrackMuted(soundtrackMuted);
    if (music) device->PlayMusic(music->file, music->volume, true, 0);
    for (const auto& [file, volume] : loops) device->PlayEffect(file, volume, true);
}

}  // namespace solvanta::platform
