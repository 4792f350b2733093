#include "platform/desktop/ModuleVideos.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/Folders.h"
#include "support/Memory.h"
#include "support/Videos.h"

namespace solvanta::platform {
namespace {

using test::VideoFrame;

constexpr double FrameSeconds = 1.0 / 60;

class VideoFiles : public testing::Test {
protected:
    static std::shared_ptr<VideoFile> Open(const Path& file) {
        ModuleVideos videos(ModuleVideos::Work::InPoll);
        std::shared_ptr<VideoFile> opened;
        videos.Open(file, [&](std::shared_ptr<VideoFile> video) { opened = std::move(video); });
        videos.Poll();
        return opened;
    }

    Path File(const char* name) const { return folder.Path() / name; }

    test::TempFolder folder;
};

// The grey of a picture made from GreyPng.
int LevelOf(const Bitmap& picture) {
    return picture.pixels.at(0).r;
}

// The probe that learns a file's streams decodes a first frame of each, so a frame too large must be refused
// there before its pixels are held, and a file may not bring more streams than a video has.
TEST_F(VideoFiles, FramesOfMorePixelsThanAnyVideoAreRefusedWithoutTheirMemory) {
    const struct {
        const char* name;
        int width, height, streams;
    } cases[] = {
        {"huge.mov", 16000, 16000, 1}, {"many.mov", 4096, 2304, 40},  // Each frame is within the limit.
    };
    for (const auto& [name, width, height, streams] : cases) {
        SCOPED_TRACE(name);
        const VideoFrame frames[] = {{.png = test::BlackPng(width, height)},
                                     {.png = test::BlackPng(width, height), .seconds = 1}};
        test::WritePngVideo(File(name), "mov", width, height, frames, streams);
        std::shared_ptr<VideoFile> video;
        EXPECT_LT(test::PeakMegabytesDuring([&] { video = Open(File(name)); }), 100);
        EXPECT_FALSE(video);
    }
}

// Frames are worked off a few a call, so that no call holds up the game's frame, yet each call at a time
// comes closer to its picture until it shows.
TEST_F(VideoFiles, ManyFramesBeforeAPictureAreDecodedOverSeveralCalls) {
    constexpr int Count = 40;
    constexpr int Side = 16;
    constexpr int LevelStep = 6;
    constexpr int LastLevel = (Count - 1) * LevelStep;
    const struct {
        const char* name;
        const char* container;
        double apart;   // Seconds between frames; 0 piles them all at one time.
        bool everyKey;  // Otherwise a frame after the first adds its grey to the one before.
    } cases[] = {
        {"pile.mkv", "matroska", 0, true},
        {"run.mov", "mov", 0.125, false},  // Further than a jump, which goes back to the only key frame.
    };
    for (const auto& [name, container, apart, everyKey] : cases) {
        SCOPED_TRACE(name);
        std::vector<VideoFrame> frames;
        for (int index = 0; index <= Count; ++index) {
            const int level = index < Count ? index * LevelStep : 255;
            const int previous = index == 0 ? 0 : (index - 1) * LevelStep;
            const bool key = everyKey || index == 0;
            frames.push_back(
                {.png = test::GreyPng(Side, Side, static_cast<uint8_t>(key ? level : level - previous)),
                 .seconds = index < Count ? index * apart : Count * apart + 1,
                 .key = key});
        }
        test::WritePngVideo(File(name), container, Side, Side, frames);

        const std::shared_ptr<VideoFile> video = Open(File(name));
        ASSERT_TRUE(video);
        const double last = (Count - 1) * apart;
        const Bitmap* picture = video->PictureAt(last);
        ASSERT_TRUE(picture);
        EXPECT_LT(LevelOf(*picture), LastLevel);
        int calls = 1;
        while (picture && LevelOf(*picture) < LastLevel && calls < Count) {
            picture = video->PictureAt(last);
            ++calls;
        }
        ASSERT_TRUE(picture);
        EXPECT_EQ(LevelOf(*picture), LastLevel) << "after " << calls << " calls";
        EXPECT_FALSE(video->PictureAt(last));
    }
}

// The largest video the game plays opens within the limits, and at the game's pace each of its frames shows.
TEST_F(VideoFiles, TheTrailerShowsEachOfItsFramesAtTheGamesPace) {
    constexpr int FramesPerSecond = 24;
    const std::shared_ptr<VideoFile> video = Open(test::ShareFolder() / "content/web/pufflewick-trailer.mp4");
    ASSERT_TRUE(video);
    EXPECT_DOUBLE_EQ(video->Seconds(), 8);
    EXPECT_FALSE(video->Soundtrack().empty());
    int shown = 0;
    for (double time = 0; time <= video->Seconds(); time += FrameSeconds)
        shown += video->PictureAt(time) != nullptr;
    EXPECT_EQ(shown, video->Seconds() * FramesPerSecond);
}

}  // namespace
}  // namespace solvanta::platform
