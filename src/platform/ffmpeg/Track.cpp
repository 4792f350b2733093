#include "platform/ffmpeg/Track.h"

#include <string>
#include <vector>

namespace solvanta::platform {
namespace {

constexpr int64_t MaxPixels = 4096 * 2304;

// A picture and a sound, and room for the tracks of time codes or chapters that some cameras add. The probe
// decodes a frame of every stream at once.
constexpr int64_t MaxStreams = 4;

// The probe reads packets up to this many bytes, or this many microseconds of the video, to learn what its
// streams hold. A video's first frames say it; the library's own defaults are five times as much.
constexpr int64_t ProbeBytes = 1 << 20;
constexpr int64_t ProbeMicroseconds = 1'000'000;

// The file comes from a server. Playlist formats would let it name other files and hosts to read.
AVFormatContext* OpenPlainFile(const char* path) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mov,matroska", 0);
    av_dict_set_int(&options, "max_streams", MaxStreams, 0);
    av_dict_set_int(&options, "probesize", ProbeBytes, 0);
    av_dict_set_int(&options, "analyzeduration", ProbeMicroseconds, 0);
    AVFormatContext* input = nullptr;
    avformat_open_input(&input, (std::string("file:") + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    return input;
}

// The probe decodes a first frame of each stream, so its decoders need the pixel limit as much as ours.
bool FindStreams(AVFormatContext& input) {
    std::vector<AVDictionary*> options(input.nb_streams);
    for (AVDictionary*& each : options) av_dict_set_int(&each, "max_pixels", MaxPixels, 0);
    const int found = avformat_find_stream_info(&input, options.data());
    for (AVDictionary*& each : options) av_dict_free(&each);
    return found >= 0;
}

}  // namespace

bool Track::Open(const char* path, AVMediaType kind) {
    input.reset(OpenPlainFile(path));
    if (!input || !FindStreams(*input)) return false;

    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(input.get(), kind, -1, -1, &codec, 0);
    if (index < 0) return false;
    stream = input->streams[index];

    decoder.reset(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0) return false;
    decoder->max_pixels = MaxPixels;
    decoder->pkt_timebase = stream->time_base;
    return avcodec_open2(decoder.get(), codec, nullptr) == 0;
}

Track::Frame Track::Next() {
    Frame frame(av_frame_alloc());
    while (frame) {
        const int result = avcodec_receive_frame(decoder.get(), frame.get());
        if (result == 0) return frame;
        if (result != AVERROR(EAGAIN) || !Feed()) break;
    }
    return nullptr;
}

void Track::Seek(double seconds) {
    const auto time = static_cast<int64_t>(seconds / av_q2d(stream->time_base));
    av_seek_frame(input.get(), stream->index, StartTime() + time, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(decoder.get());
}

double Track::Seconds() const {
    if (stream->duration > 0) return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    return input->duration > 0 ? static_cast<double>(input->duration) / AV_TIME_BASE : 0;
}

double Track::TimeOf(const AVFrame& frame) const {
    const double ticks = static_cast<double>(frame.best_effort_timestamp) - static_cast<double>(StartTime());
    return ticks * av_q2d(stream->time_base);
}

// Hands the decoder this track's next packet, or tells it that there are no more.
bool Track::Feed() {
    const AvPointer<AVPacket, av_packet_free> packet(av_packet_alloc());
    while (packet && av_read_frame(input.get(), packet.get()) == 0) {
        if (packet->stream_index == stream->index)
            return avcodec_send_packet(decoder.get(), packet.get()) == 0;
        av_packet_unref(packet.get());
    }
    return avcodec_send_packet(decoder.get(), nullptr) == 0;
}

}  // namespace solvanta::platform
