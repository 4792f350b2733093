/*
 * Drives libbz2 in steps: the writer gathers compressed output in a string, and the reader hands
 * out decompressed pieces of the size asked for. Both keep the library's state between calls and
 * release it in their destructors. A writer takes its Writes first and one Finish last.
 */
#include "platform/Bzip2.h"

#include <bzlib.h>

#include <stdexcept>

namespace solvanta::platform {

struct Bzip2Stream : bz_stream {
    void SetInput(std::string_view bytes) {
        // The library's input pointer is not const, but it only reads through it.
        next_in = const_cast<char*>(bytes.data());
        avail_in = static_cast<unsigned>(bytes.size());
    }
};

Bzip2Writer::Bzip2Writer(int blockSize) : stream(std::make_unique<Bzip2Stream>()) {
    if (BZ2_bzCompressInit(stream.get(), blockSize, 0, 0) != BZ_OK) {
        throw std::invalid_argument("A bzip2 block size lies between 1 and 9");
    }
}

Bzip2Writer::~Bzip2Writer() {
    BZ2_bzCompressEnd(stream.get());
}

void Bzip2Writer::Write(std::string_view bytes) {
    stream->SetInput(bytes);
    while (stream->avail_in > 0) Step(BZ_RUN);
}

std::string Bzip2Writer::Finish() {
    while (Step(BZ_FINISH) != BZ_STREAM_END) continue;
    return std::move(output);
}

int Bzip2Writer::Step(int action) {
    char buffer[4096];
    stream->next_out = buffer;
    stream->avail_out = sizeof buffer;
    // Errors are negative and progress is positive; BZ_STREAM_END comes once the last output is
    // out.
    const int status = BZ2_bzCompress(stream.get(), action);
    if (status < 0) throw std::logic_error("The bzip2 stream is already finished");
    // avail_out counts the room left over: 96 of 4096 means 4000 new bytes.
    output.append(buffer, sizeof buffer - stream->avail_out);
    return status;
}

Bzip2Reader::Bzip2Reader(std::string_view compressed) : stream(std::make_unique<Bzip2Stream>()) {
    if (BZ2_bzDecompressInit(stream.get(), 0, 0) != BZ_OK) throw std::bad_alloc();
    stream->SetInput(compressed);
}

Bzip2Reader::~Bzip2Reader() {
    BZ2_bzDecompressEnd(stream.get());
}

std::optional<std::string> Bzip2Reader::Read(size_t count) {
    std::string bytes(count, '\0');
    // Asking for nothing succeeds even after the stream's end, where a further library call would
    // fail.
    if (count == 0) return bytes;
    stream->next_out = bytes.data();
    stream->avail_out = static_cast<unsigned>(count);

    // All input is at hand, so one call gives all that there is to give.
    if (BZ2_bzDecompress(stream.get()) < 0 || stream->avail_out > 0) return std::nullopt;
    return bytes;
}

}  // namespace solvanta::platform
