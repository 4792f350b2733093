/*
 * Plays the sounds listed in sound/sounds.xml, with a Mixer in the run's state holding the list,
 * the category volumes and the current music. Looping music goes to the device's music channel
 * through PlayMusic, and other sounds started by Play run as effects known by their file. Both get
 * their loudness from VolumeOf, and Played is raised once the device has accepted the sound.
 */
#include "engine/audio/AudioController.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Values.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "platform/Audio.h"

namespace solvanta {
namespace {

struct Sound {
    platform::Path file;
    std::string category;
    bool loop;
    float level;  // Its place in the mix.

    float requestedVolume = 1;
    bool looping = false;  // Known here, so that a silent machine answers IsPlaying like any other.

    // Only looping music is streamed; a jingle plays over it like an effect.
    bool IsMusic() const { return loop && category == AudioController::MusicCategory; }
};

struct Mixer {
    Mixer() {
        const platform::Path folder = Service<platform::Files>().Shipped() / "sound";
        for (const platform::XmlNode& entry : Assets::ReadXml("sound/sounds.xml").children) {
            // The last two fields keep their defaults, and a repeated id replaces the earlier
            // entry.
            sounds[entry.Get("id")] = {folder / entry.Get("file"), entry.Get("category"),
                                       Parse<bool>(entry.Get("loop", "false")),
                                       Parse<float>(entry.Get("volume", "1"))};
        }
    }

    Sound* Find(std::string_view id) {
        const auto match = sounds.find(id);
        if (match != sounds.end()) return &match->second;
        if (!id.empty()) Log::Missing("sound", id);
        return nullptr;
    }

    // Entries stay at a fixed address in a map, which the music pointer and a delayed start rely
    // on.
    std::map<std::string, Sound, std::less<>> sounds;
    std::map<std::string, float, std::less<>> categoryVolumes;
    Sound* music = nullptr;
    Tween musicDelay;
    Signal<std::string> played;
};

platform::Audio& Device() {
    return Service<platform::Audio>();
}

// A sound that is listed but cannot be read is a damaged installation.
void CheckReadable(bool readable, const Sound& sound) {
    if (!readable) throw AssetError(sound.file.string() + " is no sound");
}

float Clamped(float volume) {
    return std::clamp(volume, 0.f, 1.f);
}

// A product of three factors: level 0.8, requested 0.5 and category 0.5 give 0.2.
float VolumeOf(const Sound& sound) {
    return sound.level * sound.requestedVolume * AudioController::GetCategoryVolume(sound.category);
}

void StopEffect(Sound& sound) {
    sound.looping = false;
    Device().StopEffect(sound.file);
}

}  // namespace

void AudioController::Play(std::string_view id, float volume) {
    Sound* sound = RunState<Mixer>().Find(id);
    if (!sound) return;
    if (sound->IsMusic()) return PlayMusic(id, volume);
    // A loop that is already running is left alone, its volume too. For a sound that does not loop
    // the flag stays false, so every call plays it again.
    if (std::exchange(sound->looping, sound->loop)) return;

    sound->requestedVolume = Clamped(volume);
    CheckReadable(Device().PlayEffect(sound->file, VolumeOf(*sound), sound->loop), *sound);
    Played()(std::string(id));
}

void AudioController::Stop(std::string_view id) {
    Sound* sound = RunState<Mixer>().Find(id);
    if (!sound) return;
    if (sound == RunState<Mixer>().music) StopMusic();
    // Runs for music as well, because one sound can be started both as music and as an effect.
    StopEffect(*sound);
}

bool AudioController::IsPlaying(std::string_view id) {
    const Sound* sound = RunState<Mixer>().Find(id);
    if (!sound) return false;
    // Looping music counts as playing from the moment it is chosen, even while its delay still
    // runs.
    if (sound == RunState<Mixer>().music) return sound->loop || Device().IsMusicPlaying();
    return sound->looping || Device().IsEffectPlaying(sound->file);
}

bool AudioController::Exists(std::string_view id) {
    return RunState<Mixer>().sounds.contains(id);
}

void AudioController::PlayMusic(std::string_view id, float volume, float delay, float startTime) {
    Mixer& mixer = RunState<Mixer>();
    Sound* sound = mixer.Find(id);
    if (!sound || (sound == mixer.music && IsPlaying(id))) return;

    // Must come before the new piece is stored, because it clears the music pointer. It also kills
    // a start still waiting, which would otherwise break in on the new piece.
    StopMusic();
    mixer.music = sound;
    sound->requestedVolume = Clamped(volume);
    // May run after the delay, so it copies the id, whose view may be gone by then. The volume is
    // worked out only here, and so includes category changes made while waiting.
    const Action<> begin = Always([sound, startTime, name = std::string(id)] {
        CheckReadable(Device().PlayMusic(sound->file, VolumeOf(*sound), sound->loop, startTime), *sound);
        Played()(name);
    });
    if (delay > 0) {
        mixer.musicDelay = tween::After(delay, begin);
    } else {
        begin();
    }
}

void AudioController::StopMusic() {
    RunState<Mixer>().music = nullptr;
    RunState<Mixer>().musicDelay.Kill();
    Device().StopMusic();
}

void AudioController::StopAll() {
    StopMusic();
    for (auto& [id, sound] : RunState<Mixer>().sounds) StopEffect(sound);
}

void AudioController::SetCategoryVolume(std::string_view category, float volume) {
    Mixer& mixer = RunState<Mixer>();
    mixer.categoryVolumes[std::string(category)] = Clamped(volume);
    // Stored requests stay untouched; only the product is sent again, so lowering a category and
    // raising it back restores the former loudness.
    for (const auto& [id, sound] : mixer.sounds) {
        if (sound.category == category) Device().SetEffectVolume(sound.file, VolumeOf(sound));
    }
    if (mixer.music) Device().SetMusicVolume(VolumeOf(*mixer.music));
}

float AudioController::GetCategoryVolume(std::string_view category) {
    const auto& volumes = RunState<Mixer>().categoryVolumes;
    const auto match = volumes.find(category);
    // A category that was never set plays at full volume.
    return match == volumes.end() ? 1 : match->second;
}

Signal<std::string>& AudioController::Played() {
    return RunState<Mixer>().played;
}

}  // namespace solvanta
