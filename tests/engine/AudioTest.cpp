/*
 * Checks the audio controller through a recording device that keeps its calls as text, in the
 * order they came. The tests compare whole strings, so the order of calls and the printed volumes
 * matter as much as the calls themselves. Taking the calls or the trace empties it, and each
 * comparison therefore covers just what happened since the one before.
 */
#include "engine/BareEngine.h"
#include "engine/assets/Assets.h"

namespace solvanta::test {
namespace {

constexpr char Pop[] = "sfx_pop";
constexpr char Laser[] = "sfx_qxr_in_ufo_lazer_loop";
constexpr char LevelMusic[] = "BGM_Ingame";
constexpr char TitleMusic[] = "BGM_Title";

using Sounds = BareEngine;

TEST_F(Sounds, AnEffectPlaysAtItsCategorysVolumeClampedToFull) {
    AudioController::Played().Add([](std::string id) { Trace(id); });
    AudioController::Play(Pop, 100);
    // A new category volume is also sent on to an effect that was already played, which explains
    // the two volume calls between the effects.
    AudioController::SetCategoryVolume(AudioController::EffectCategory, 100);
    EXPECT_EQ(AudioController::GetCategoryVolume(AudioController::EffectCategory), 1);
    AudioController::SetCategoryVolume(AudioController::EffectCategory, 0.5f);
    // Clamped to 0 from below, as 100 was to 1 from above. The next call gives no volume and plays
    // at 0.5, which is full volume times the category's.
    AudioController::Play(Pop, -3);
    AudioController::Play(Pop);
    EXPECT_EQ(audio->TakeCalls("sfx_pop.wav"),
              "effect sfx_pop.wav 1, volume sfx_pop.wav 1, volume sfx_pop.wav 0.5, effect sfx_pop.wav 0, "
              "effect sfx_pop.wav 0.5");
    EXPECT_EQ(TakeTrace(), "sfx_pop sfx_pop sfx_pop");

    AudioController::Play("");
    AudioController::Play("sfx_nothing");
    EXPECT_FALSE(AudioController::IsPlaying("sfx_nothing"));
    EXPECT_EQ(audio->TakeCalls(), "");
    EXPECT_EQ(TakeTrace(), "");
    // Taking the fault out is necessary: the fixture fails a test that leaves one behind.
    EXPECT_THAT(std::exchange(faults, {}), testing::ElementsAre("Missing sound \"sfx_nothing\""));

    // For these files the device answers false, and the controller turns that into an exception.
    audio->unreadable = {"sfx_pop.wav", "BGM_Title.ogg"};
    EXPECT_THROW(AudioController::Play(Pop), AssetError);
    EXPECT_THROW(AudioController::PlayMusic(TitleMusic), AssetError);
}

TEST_F(Sounds, ALoopingEffectPlaysOnceUntilStoppedEvenWithoutADevice) {
    AudioController::Play(Laser);
    // Ignored while the loop runs, so the record shows a single start before each stop.
    AudioController::Play(Laser);
    EXPECT_TRUE(AudioController::IsPlaying(Laser));
    AudioController::Stop(Laser);
    EXPECT_FALSE(AudioController::IsPlaying(Laser));
    AudioController::Play(Laser);
    AudioController::StopAll();
    EXPECT_FALSE(AudioController::IsPlaying(Laser));
    EXPECT_EQ(audio->TakeCalls("lazer"),
              "effect sfx_qxr_in_ufo_lazer_loop.wav 1 loop, stop sfx_qxr_in_ufo_lazer_loop.wav, "
              "effect sfx_qxr_in_ufo_lazer_loop.wav 1 loop, stop sfx_qxr_in_ufo_lazer_loop.wav");
}

TEST_F(Sounds, MusicReplacesOtherMusicButNotItselfAndWaitsForItsDelay) {
    AudioController::PlayMusic(LevelMusic);
    AudioController::PlayMusic(LevelMusic);
    // Play sends a music name down the music path too, where it replaces the level music. The
    // repeated PlayMusic before it left no call at all.
    AudioController::Play(TitleMusic);
    EXPECT_TRUE(AudioController::IsPlaying(TitleMusic));
    EXPECT_FALSE(AudioController::IsPlaying(LevelMusic));
    AudioController::SetCategoryVolume(AudioController::MusicCategory, 0.25f);
    EXPECT_EQ(
        audio->TakeCalls("music"),
        "stop-music, music BGM_Ingame.ogg 1 from 0 loop, stop-music, music BGM_Title.ogg 1 from 0 loop, "
        "music-volume 0.25");

    // The old music stops at once, but the new one starts after 0.5 s, between the checks at 0.4 s
    // and 0.6 s. Its volume is 100 clamped to 1, times the category's 0.25.
    AudioController::PlayMusic(LevelMusic, 100, 0.5f, 2);
    Wait(0.4);
    EXPECT_EQ(audio->TakeCalls(), "stop-music");
    Wait(0.2);
    EXPECT_EQ(audio->TakeCalls(), "music BGM_Ingame.ogg 0.25 from 2 loop");

    AudioController::PlayMusic(TitleMusic, 1, 0.5f);
    // This also cancels the start that is still waiting. One stop comes from PlayMusic and one
    // from here, with no start after them.
    AudioController::StopAll();
    Wait(1);
    EXPECT_FALSE(AudioController::IsPlaying(TitleMusic));
    EXPECT_EQ(audio->TakeCalls("music"), "stop-music, stop-music");
}

}  // namespace
}  // namespace solvanta::test
