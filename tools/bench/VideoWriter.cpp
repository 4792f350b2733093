/*
 * Loads the video module on the first call, finds its entry point by name and hands the arguments
 * of each call on to it.
 */
#include "bench/VideoWriter.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace solvanta::bench {
namespace {

// With the program at /opt/x/bin/bench this gives /opt/x/lib/solvanta/bench-videos.so. If the link
// cannot be read, the path is relative to the working directory.
std::filesystem::path ModuleFile() {
    std::error_code ignored;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return program.parent_path().parent_path() / "lib" / "solvanta" / "bench-videos.so";
}

}  // namespace

// The module stays loaded: its libraries keep state of their own.
void WriteVideo(const std::filesystem::path& file, const char* container, int width, int height,
                std::span<const test::VideoFrame> frames) {
    static void* const module = dlopen(ModuleFile().c_str(), RTLD_NOW | RTLD_LOCAL);
    void* const entry = module ? dlsym(module, "SolvantaWritePngVideo") : nullptr;
    if (!entry) throw std::runtime_error(std::string("The videos cannot be written: ") + dlerror());
    reinterpret_cast<decltype(&SolvantaWritePngVideo)>(entry)(file, container, width, height, frames);
}

}  // namespace solvanta::bench
