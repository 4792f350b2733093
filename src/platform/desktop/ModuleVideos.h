// Videos through a decoder module that is loaded on first use. FFmpeg brings some seventy libraries with
// it, which a run that shows no video should pay for neither in start-up time nor in memory.
#pragma once

#include <future>
#include <list>

#include "platform/Videos.h"

namespace solvanta::platform {

class ModuleVideos final : public Videos {
public:
    // A run in virtual time opens files inside Poll, so that it repeats.
    enum class Work { InBackground, InPoll };

    explicit ModuleVideos(Work work) : work(work) {}

    void Open(const Path& file, Completion opened) override;
    void Poll() override;

private:
    struct Job {
        std::future<std::shared_ptr<VideoFile>> file;
        Completion opened;
    };

    Work work;
    std::list<Job> jobs;
};

}  // namespace solvanta::platform
