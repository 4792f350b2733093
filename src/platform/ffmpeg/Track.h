// The pictures or the sound of a video file, decoded frame by frame.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>

namespace solvanta::platform {

// For the things that FFmpeg frees through the address of their pointer.
template <class T, void (*Free)(T**)>
struct AvFree {
    void operator()(T* pointer) const { Free(&pointer); }
};

template <class T, void (*Free)(T**)>
using AvPointer = std::unique_ptr<T, AvFree<T, Free>>;

class Track {
public:
    using Frame = AvPointer<AVFrame, av_frame_free>;

    // False when the file has no track of that kind that can be decoded.
    bool Open(const char* path, AVMediaType kind);

    // Null after the last frame, and where the data is damaged.
    Frame Next();

    // Goes to the last key frame at or before that time.
    void Seek(double seconds);

    double Seconds() const;
    double TimeOf(const AVFrame& frame) const;

private:
    int64_t StartTime() const { return stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time; }
    bool Feed();

    AvPointer<AVFormatContext, avformat_close_input> input;
    AvPointer<AVCodecContext, avcodec_free_context> decoder;
    AVStream* stream = nullptr;
};

}  // namespace solvanta::platform
