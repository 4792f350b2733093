#include "support/Inflation.h"

#include <dlfcn.h>
#include <zlib.h>

#include <atomic>
#include <stdexcept>

namespace solvanta::test {
namespace {

std::atomic<size_t> streams = 0;
std::atomic<uint64_t> bytes = 0;

// zlib's entry points call each other (a start resets the stream it makes), and those calls may come here
// too, so a stream is counted by the outermost call alone.
thread_local int depth = 0;

class StreamCall {
public:
    StreamCall() {
        if (depth++ == 0) ++streams;
    }
    StreamCall(const StreamCall&) = delete;
    StreamCall& operator=(const StreamCall&) = delete;
    ~StreamCall() { --depth; }
};

// zlib as the process would have found it without the definitions below.
template <class Function>
Function* Real(const char* name) {
    auto* function = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    if (!function) throw std::runtime_error(std::string("zlib has no ") + name);
    return function;
}

}  // namespace

InflationCount::InflationCount() : start{streams.load(), bytes.load()} {}

Inflation InflationCount::Since() const {
    return {streams.load() - start.streams, bytes.load() - start.bytes};
}

}  // namespace solvanta::test

// These stand in front of zlib's own for the whole process, as the program's definitions come first, and
// pass each call on.
extern "C" {

int inflateInit_(z_streamp stream, const char* version, int size) {
    static auto* const real = solvanta::test::Real<decltype(inflateInit_)>("inflateInit_");
    const solvanta::test::StreamCall call;
    return real(stream, version, size);
}

int inflateInit2_(z_streamp stream, int windowBits, const char* version, int size) {
    static auto* const real = solvanta::test::Real<decltype(inflateInit2_)>("inflateInit2_");
    const solvanta::test::StreamCall call;
    return real(stream, windowBits, version, size);
}

int inflateReset(z_streamp stream) {
    static auto* const real = solvanta::test::Real<decltype(inflateReset)>("inflateReset");
    const solvanta::test::StreamCall call;
    return real(stream);
}

int inflateReset2(z_streamp stream, int windowBits) {
    static auto* const real = solvanta::test::Real<decltype(inflateReset2)>("inflateReset2");
    const solvanta::test::StreamCall call;
    return real(stream, windowBits);
}

int inflate(z_streamp stream, int flush) {
    static auto* const real = solvanta::test::Real<decltype(inflate)>("inflate");
    const uLong before = stream->total_out;
    const int result = real(stream, flush);
    solvanta::test::bytes += stream->total_out - before;
    return result;
}

}  // extern "C"
