// The sound after its device goes away: silence meanwhile, and the same music and loops once it is back.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/ManualClock.h"
#include "platform/ReopeningAudio.h"

namespace solvanta::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what it is asked to play. It goes when told to, as a sound server does when it stops.
class FakeDevice final : public Audio {
public:
    bool PlayEffect(const Path& file, float volume, bool loop) override {
        heard.push_back(fmt::format("effect {} {} {}", file.string(), volume, loop ? "loop" : "once"));
        return true;
    }
    bool IsEffectPlaying(const Path&) const override { return true; }
    bool PlayMusic(const Path& file, float volume, bool loop, double startSeconds) override {
        heard.push_back(
            fmt::format("music {} {} {} {}", file.string(), volume, loop ? "loop" : "once", startSeconds));
        return true;
    }
    void SetPaused(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
    bool IsLost() const override { return lost; }

    std::vector<std::string> heard;
    bool lost = false;
};

class Reopening : public testing::Test {
protected:
    std::shared_ptr<Audio> Open() {
        ++opened;
        if (!serverUp) return nullptr;
        device = std::make_shared<FakeDevice>();
        return device;
    }

    // Frames for that many seconds, one every tenth of a second.
    void Run(ReopeningAudio& audio, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 10); ++frame) {
            clock.Advance(0.1);
            audio.Poll();
        }
    }

    ManualClock clock{TimePoint{} + std::chrono::hours(1000)};
    bool serverUp = true;
    int opened = 0;
    std::shared_ptr<FakeDevice> device;
};

TEST_F(Reopening, MusicAndLoopsGoOnOnceTheDeviceIsBack) {
    ReopeningAudio audio(clock, [this] { return Open(); });
    audio.PlayMusic("lobby.ogg", 0.5f, true, 12);
    audio.PlayEffect("waves.ogg", 0.25f, true);
    audio.PlayEffect("surf.ogg", 1, true);
    audio.StopEffect("surf.ogg");
    audio.PlayEffect("pop.ogg", 1, false);
    audio.SetPaused(true);

    const std::shared_ptr<FakeDevice> lost = std::exchange(device, nullptr);
    lost->lost = true;
    serverUp = false;
    audio.Poll();
    EXPECT_FALSE(audio.IsEffectPlaying("waves.ogg")) << "Silent while the device is away.";
    audio.PlayMusic("level.ogg", 0.75f, true, 0);
    Run(audio, 5);
    EXPECT_EQ(opened, 3) << "Asked again every two seconds.";

    serverUp = true;
    clock.Advance(-3600);  // A clock set back does not put off the next try.
    audio.Poll();
    ASSERT_TRUE(device);
    EXPECT_THAT(device->heard,
                ElementsAre("paused", "music level.ogg 0.75 loop 0", "effect waves.ogg 0.25 loop"));
    Run(audio, 5);
    EXPECT_EQ(opened, 4) << "Not asked again once it is back.";
}

TEST_F(Reopening, AJingleThatEndsByItselfIsNotPlayedAgain) {
    ReopeningAudio audio(clock, [this] { return Open(); });
    audio.PlayMusic("clear.ogg", 1, false, 0);
    device->lost = true;
    audio.Poll();
    Run(audio, 2.5);
    ASSERT_TRUE(device);
    EXPECT_EQ(opened, 2);
    EXPECT_THAT(device->heard, ElementsAre("resumed"));
}

TEST_F(Reopening, WithoutADeviceAtTheStartItStaysSilentAndAsksNoMore) {
    serverUp = false;
    ReopeningAudio audio(clock, [this] { return Open(); });
    EXPECT_TRUE(audio.PlayEffect("pop.ogg", 1, false));
    EXPECT_FALSE(audio.IsEffectPlaying("pop.ogg"));
    serverUp = true;
    Run(audio, 10);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(device);
}

}  // namespace
}  // namespace solvanta::platform
