// Video files, decoded into pictures and sound.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/Files.h"
#include "platform/Images.h"
#include "platform/Service.h"

namespace solvanta::platform {

class VideoFile {
public:
    virtual ~VideoFile() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual double Seconds() const = 0;

    // All of the sound, as Audio::PlaySoundtrack takes it. Empty for a silent video.
    virtual std::span<const int16_t> Soundtrack() const = 0;

    // The picture that shows at that time, valid until the next call; null when the last one still stands.
    // Each call decodes only a few frames, so one far from the last may take more calls at that time.
    virtual const Bitmap* PictureAt(double seconds) = 0;
};

class Videos : public Service {
public:
    using Completion = std::function<void(std::shared_ptr<VideoFile>)>;

    // The completion comes from Poll, with null for a file that cannot be played.
    virtual void Open(const Path& file, Completion opened) = 0;
};

}  // namespace solvanta::platform
