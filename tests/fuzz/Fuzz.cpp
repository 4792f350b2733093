/*
 * Passes each input from libFuzzer to the target's Fuzz, and turns a broken promise into an abort,
 * which the fuzzer reports as a crash.
 */
#include "fuzz/Fuzz.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace solvanta {

// There is no run to keep a log for.
void Log::Write(LogType, std::string_view) {}

void fuzz::Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

std::string_view fuzz::TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // Without a line end the whole text is the line, and the cap keeps the cut inside it.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

}  // namespace solvanta

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    solvanta::fuzz::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
