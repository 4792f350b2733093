/*
 * Plays effects, music and a soundtrack through one SDL_mixer output. Effects are loaded on first
 * use and kept, each sharing one chunk among its voices; the soundtrack has a channel of its own,
 * and music runs beside the channels. The paused flag is kept so that whatever starts during a
 * pause is held as well. When the device goes away an event watch raises a flag, which IsLost
 * reports. ReopeningAudio is given OpenDevice as its means of making an output.
 */
#include <SDL_mixer.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/ReopeningAudio.h"
#include "platform/desktop/Sdl.h"
#include "platform/desktop/SdlServices.h"

namespace solvanta::platform {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int Channels = 32;
constexpr int SoundtrackChannel = 0;
constexpr int MusicFadeMilliseconds = 300;

// A blast starts one effect many times over; stacked without limit it would only clip.
constexpr size_t MaxVoicesPerEffect = 3;
// An effect started at 1000 ms is not started again before 1040 ms, unless it loops.
constexpr uint64_t RetriggerMilliseconds = 40;

// The mixer's full volume is 128, so 0.5 becomes 64; fractions are cut off.
int MixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

// The device may have been opened at another rate or with other channels than were asked for.
std::vector<Uint8> InDeviceFormat(std::span<const int16_t> samples) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const SdlPointer<SDL_AudioStream, SDL_FreeAudioStream> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, Audio::SoundtrackChannels, Audio::SoundtrackRate, format,
                           static_cast<Uint8>(channels), rate));
    // An empty result tells PlaySoundtrack that there is nothing to play.
    if (!stream || samples.empty()) return {};

    SDL_AudioStreamPut(stream.get(), samples.data(), static_cast<int>(samples.size_bytes()));
    // The converter holds back some samples until it is flushed; without this the end of the
    // soundtrack would be missing from the count below.
    SDL_AudioStreamFlush(stream.get());
    std::vector<Uint8> bytes(SDL_AudioStreamAvailable(stream.get()));
    SDL_AudioStreamGet(stream.get(), bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

class SdlAudio final : public Audio {
public:
    SdlAudio() {
        Mix_AllocateChannels(Channels);
        // Keeps channel 0 out of the mixer's own choice, so that no effect lands on the
        // soundtrack's channel.
        Mix_ReserveChannels(SoundtrackChannel + 1);
        SDL_AddEventWatch(WatchForLoss, this);
    }

    ~SdlAudio() override {
        // The watch goes first, as it holds a pointer to this object. Music and chunks must be
        // freed before the mixer closes, which the members' own destructors would be too late for.
        SDL_DelEventWatch(WatchForLoss, this);
        music.reset();
        soundtrack.reset();
        effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool PlayEffect(const Path& file, float volume, bool loop) override {
        const auto [entry, isNew] = effects.try_emplace(file);
        Effect& effect = entry->second;
        // A file that fails to load keeps its empty entry, so it is refused from then on without
        // another read.
        if (isNew) effect.samples.reset(Mix_LoadWAV(file.c_str()));
        if (!effect.samples) return false;
        // A one-off effect that is skipped here still counts as played; false is only for a file
        // without samples.
        if (!loop && (paused || SDL_GetTicks64() < effect.startedAt + RetriggerMilliseconds)) return true;

        const std::vector<int> voices = VoicesOf(file);
        // At -1 the mixer picks a free channel. With three voices sounding, the play count chooses
        // which to replace: after 4 plays it is voices[1], as 4 % 3 is 1.
        const int channel = voices.size() < MaxVoicesPerEffect ? -1 : voices[effect.plays % voices.size()];
        // The volume belongs to the chunk, so it also changes the voices already sounding.
        Mix_VolumeChunk(effect.samples.get(), MixerVolume(volume));
        Mix_PlayChannel(channel, effect.samples.get(), loop ? -1 : 0);
        effect.startedAt = SDL_GetTicks64();
        ++effect.plays;
        // Only a looping effect gets here during a pause; it is held at once and sounds on
        // resuming.
        if (paused) Mix_Pause(-1);
        return true;
    }

    void SetEffectVolume(const Path& file, float volume) override {
        if (Mix_Chunk* samples = SamplesOf(file)) Mix_VolumeChunk(samples, MixerVolume(volume));
    }

    void StopEffect(const Path& file) override {
        for (int channel : VoicesOf(file)) Mix_HaltChannel(channel);
    }

    bool IsEffectPlaying(const Path& file) const override { return !VoicesOf(file).empty(); }

    bool PlayMusic(const Path& file, float volume, bool loop, double startSeconds) override {
        StopMusic();
        music.reset(Mix_LoadMUS(file.c_str()));
        if (!music) return false;
        SetMusicVolume(volume);
        // Music counts the times it plays, so 1 is once, while Mix_PlayChannel counts repeats, so
        // 0 is once there.
        Mix_FadeInMusicPos(music.get(), loop ? -1 : 1, loop ? MusicFadeMilliseconds : 0, startSeconds);
        if (paused) Mix_PauseMusic();
        return true;
    }

    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    void StopMusic() override { Mix_HaltMusic(); }
    bool IsMusicPlaying() const override { return Mix_PlayingMusic() != 0; }

    void PlaySoundtrack(std::span<const int16_t> samples) override {
        StopSoundtrack();
        soundtrackBytes = InDeviceFormat(samples);
        if (soundtrackBytes.empty()) return;
        // The chunk points into soundtrackBytes without copying them, so the bytes must stay in
        // place for as long as it lives.
        soundtrack.reset(
            Mix_QuickLoad_RAW(soundtrackBytes.data(), static_cast<Uint32>(soundtrackBytes.size())));
        Mix_PlayChannel(SoundtrackChannel, soundtrack.get(), 0);
        if (paused) Mix_Pause(SoundtrackChannel);
    }

    void SetSoundtrackMuted(bool muted) override {
        // The volume is the channel's, so a muted soundtrack runs on in step and the next one is
        // muted too.
        Mix_Volume(SoundtrackChannel, muted ? 0 : MIX_MAX_VOLUME);
    }

    void StopSoundtrack() override {
        // Freeing the chunk also stops its channel, so this must come before the bytes go.
        // Assigning a new vector gives their memory back.
        soundtrack.reset();
        soundtrackBytes = std::vector<Uint8>();
    }

    void SetPaused(bool pause) override {
        paused = pause;
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    bool IsLost() const override { return lost; }

private:
    // Called on the thread that lost the device, which is only ever our one output.
    static int WatchForLoss(void* audio, SDL_Event* event) {
        // Losing a microphone does not count.
        if (event->type == SDL_AUDIODEVICEREMOVED && !event->adevice.iscapture)
            static_cast<SdlAudio*>(audio)->lost = true;
        return 0;
    }

    struct Effect {
        SdlPointer<Mix_Chunk, Mix_FreeChunk> samples;
        uint64_t startedAt = 0;
        size_t plays = 0;
    };

    Mix_Chunk* SamplesOf(const Path& file) const {
        const auto effect = effects.find(file);
        return effect == effects.end() ? nullptr : effect->second.samples.get();
    }

    std::vector<int> VoicesOf(const Path& file) const {
        std::vector<int> voices;
        const Mix_Chunk* samples = SamplesOf(file);
        for (int channel = 0; samples && channel < Channels; ++channel) {
            // A channel remembers its last chunk after it has finished, hence both tests. A paused
            // voice still counts as playing.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == samples) voices.push_back(channel);
        }
        return voices;
    }

    std::map<Path, Effect> effects;
    SdlPointer<Mix_Music, Mix_FreeMusic> music;
    std::vector<Uint8> soundtrackBytes;
    SdlPointer<Mix_Chunk, Mix_FreeChunk> soundtrack;
    bool paused = false;
    std::atomic<bool> lost = false;
};

std::shared_ptr<Audio> OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0)
        return std::make_shared<SdlAudio>();
    // Balances the start above; after a success the destructor of SdlAudio does this.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace

std::shared_ptr<Audio> OpenAudio(const Clock& clock) {
    // Without sound cards ALSA has nothing to offer but complaints on the terminal; a sound server may
    // still play.
    if (!std::getenv("SDL_AUDIODRIVER") && !std::filesystem::exists("/dev/snd"))
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
    return std::make_shared<ReopeningAudio>(clock, OpenDevice);
}

}  // namespace solvanta::platform
