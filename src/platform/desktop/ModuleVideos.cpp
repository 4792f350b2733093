/*
 * Starts a job for each file and hands over at most one finished file per Poll, in the order of
 * the Open calls.
 */
#include "platform/desktop/ModuleVideos.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "platform/Console.h"
#include "platform/ffmpeg/VideoModule.h"

namespace solvanta::platform {
namespace {

Path ModuleFile() {
    std::error_code ignored;
    // A program at /opt/game/bin/solvanta finds /opt/game/lib/solvanta/video.so.
    const Path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return program.parent_path().parent_path() / "lib" / "solvanta" / "video.so";
}

// The module is never unloaded: the files that it opens run its code.
std::shared_ptr<VideoFile> OpenWithModule(const Path& file) {
    void* module = dlopen(ModuleFile().c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = module ? dlsym(module, "SolvantaOpenVideo") : nullptr;
    if (!entry) {
        Console::PrintError("solvanta: videos cannot be played: {}\n", dlerror());
        return nullptr;
    }
    return std::shared_ptr<VideoFile>(reinterpret_cast<decltype(&SolvantaOpenVideo)>(entry)(file.c_str()));
}

}  // namespace

void ModuleVideos::Open(const Path& file, Completion opened) {
    const std::launch when = work == Work::InBackground ? std::launch::async : std::launch::deferred;
    jobs.push_back({std::async(when, OpenWithModule, file), std::move(opened)});
}

void ModuleVideos::Poll() {
    // A deferred job reports deferred rather than timeout, so it passes here and runs inside get
    // below. A slow first file holds back those behind it.
    if (jobs.empty() || jobs.front().file.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return;
    // Taken off the list first, so that the callback may itself call Open.
    Job job = std::move(jobs.front());
    jobs.pop_front();
    job.opened(job.file.get());
}

}  // namespace solvanta::platform
