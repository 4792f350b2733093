#include "platform/ffmpeg/VideoModule.h"

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <utility>

#include "platform/Audio.h"
#include "platform/ffmpeg/Track.h"

namespace solvanta::platform {
namespace {

constexpr int Channels = Audio::SoundtrackChannels;

// The sound is held whole, so a file that claims hours of it goes silent after five minutes.
constexpr size_t MaxSamples = 300 * Audio::SoundtrackRate * Channels;

// Further ahead than this, a jump to a key frame beats decoding every picture on the way.
constexpr double SeekBeyondSeconds = 2;

// The most frames one call decodes on its way to the time it is asked for: a pile of frames at one time, or a
// long run of them after a key frame, is worked off over the next calls, so no call holds up its frame long.
// Playing at the game's rate takes one or two a call.
constexpr int MaxFramesPerCall = 8;

// The converter writes whole vectors, and may overrun a picture by this many pixels.
constexpr size_t SparePixels = 64;

std::vector<int16_t> DecodeSoundtrack(const char* path) {
    Track track;
    const AvPointer<SwrContext, swr_free> resampler(swr_alloc());
    if (!resampler || !track.Open(path, AVMEDIA_TYPE_AUDIO)) return {};

    std::vector<int16_t> samples;
    for (Track::Frame frame = track.Next(); frame && samples.size() < MaxSamples; frame = track.Next()) {
        const Track::Frame converted(av_frame_alloc());
        if (!converted) break;
        av_channel_layout_default(&converted->ch_layout, Channels);
        converted->sample_rate = Audio::SoundtrackRate;
        converted->format = AV_SAMPLE_FMT_S16;
        if (swr_convert_frame(resampler.get(), converted.get(), frame.get()) < 0) break;
        const auto* first = reinterpret_cast<const int16_t*>(converted->data[0]);
        samples.insert(samples.end(), first, first + converted->nb_samples * Channels);
    }
    return samples;
}

class FfmpegVideo final : public VideoFile {
public:
    bool Open(const char* path) {
        if (!track.Open(path, AVMEDIA_TYPE_VIDEO) || track.Seconds() <= 0) return false;
        upcoming = track.Next();
        if (!upcoming) return false;
        picture = Bitmap(upcoming->width, upcoming->height);
        picture.pixels.reserve(picture.pixels.size() + SparePixels);
        soundtrack = DecodeSoundtrack(path);
        return true;
    }

    int Width() const override { return picture.width; }
    int Height() const override { return picture.height; }
    double Seconds() const override { return track.Seconds(); }
    std::span<const int16_t> Soundtrack() const override { return soundtrack; }

    const Bitmap* PictureAt(double seconds) override {
        if (seconds < position || seconds > position + SeekBeyondSeconds) {
            track.Seek(seconds);
            upcoming = track.Next();
        }
        position = seconds;

        Track::Frame due;
        for (int decoded = 0; decoded < MaxFramesPerCall && upcoming && track.TimeOf(*upcoming) <= seconds;
             ++decoded)
            due = std::exchange(upcoming, track.Next());
        return due && Convert(*due) ? &picture : nullptr;
    }

private:
    bool Convert(const AVFrame& frame) {
        scaler.reset(sws_getCachedContext(
            scaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
            picture.width, picture.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(picture.pixels.data())};
        const int strides[4] = {picture.width * static_cast<int>(sizeof(Pixel))};
        return scaler &&
               sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) > 0;
    }

    Track track;
    Track::Frame upcoming;
    double position = 0;
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> scaler{nullptr, sws_freeContext};
    Bitmap picture;
    std::vector<int16_t> soundtrack;
};

}  // namespace
}  // namespace solvanta::platform

solvanta::platform::VideoFile* SolvantaOpenVideo(const char* path) {
    av_log_set_level(AV_LOG_QUIET);
    auto video = std::make_unique<solvanta::platform::FfmpegVideo>();
    return video->Open(path) ? video.release() : nullptr;
}
