/*
 * Muxes ready PNG pictures into a video file with libavformat, without any encoder. The streams
 * are declared first, then come the header, the packets and the trailer, an order the library
 * requires. A failure at any step throws, and the output context is released on the way out.
 */
#include "support/Videos.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cmath>
#include <stdexcept>

#include "support/Pictures.h"

namespace solvanta::test {
namespace {

constexpr AVRational Milliseconds = {1, 1000};

struct OutputCloser {
    void operator()(AVFormatContext* output) const {
        // The file is closed before the context that points to it is freed; it is null when a
        // failure came before opening.
        if (output->pb) avio_closep(&output->pb);
        avformat_free_context(output);
    }
};

void Check(int result, const char* what) {
    if (result < 0) throw std::runtime_error(std::string("Writing a video: ") + what + " failed");
}

}  // namespace

void WritePngVideo(const std::filesystem::path& file, const char* container, int width, int height,
                   std::span<const VideoFrame> frames, int streams) {
    AVFormatContext* made = nullptr;
    Check(avformat_alloc_output_context2(&made, nullptr, container, file.c_str()), "the container");
    const std::unique_ptr<AVFormatContext, OutputCloser> output(made);
    for (int index = 0; index < streams; ++index) {
        AVStream* stream = avformat_new_stream(output.get(), nullptr);
        if (!stream) throw std::runtime_error("Writing a video: no stream");
        // Only a wish: writing the header may replace it with a time base that suits the
        // container.
        stream->time_base = Milliseconds;
        stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
        stream->codecpar->codec_id = AV_CODEC_ID_PNG;
        stream->codecpar->width = width;
        stream->codecpar->height = height;
    }
    Check(avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE), "opening the file");
    Check(avformat_write_header(output.get(), nullptr), "the header");

    AVPacket* packet = av_packet_alloc();
    for (const VideoFrame& frame : frames) {
        for (unsigned index = 0; index < output->nb_streams; ++index) {
            const int64_t time = std::llround(frame.seconds * 1000);
            // The packet only borrows the frame's bytes, which must outlive the write. The cast is
            // needed because the field is not const.
            packet->data = reinterpret_cast<uint8_t*>(const_cast<char*>(frame.png.data()));
            packet->size = static_cast<int>(frame.png.size());
            // Converts to the time base the stream really has after the header: 1.5 seconds is
            // 1500 milliseconds, or 24000 in units of 1/16000. Both stamps are equal, as no frame
            // is reordered.
            packet->pts = packet->dts = av_rescale_q(time, Milliseconds, output->streams[index]->time_base);
            packet->duration = 1;
            packet->flags = frame.key ? AV_PKT_FLAG_KEY : 0;
            packet->stream_index = static_cast<int>(index);
            // This call writes packets in the order given, without buffering them to interleave
            // the streams.
            if (av_write_frame(output.get(), packet) < 0) {
                // The packet is a plain pointer, so it must be freed before the throw.
                av_packet_free(&packet);
                throw std::runtime_error("Writing a video: a frame failed");
            }
        }
    }
    av_packet_free(&packet);
    Check(av_write_trailer(output.get()), "the trailer");
}

}  // namespace solvanta::test
