// The engine without the game: the real art, fonts and sounds, and templates that the test writes itself.
#pragma once

#include <gmock/gmock.h>

#include <set>

#include "engine/Prelude.h"
#include "platform/Audio.h"
#include "support/Folders.h"

namespace solvanta::test {

// A silent sound device that writes down what it is asked: "effect sfx_pop.wav 0.5", "stop-music".
class RecordingAudio : public platform::Audio {
public:
    bool PlayEffect(const platform::Path& file, float volume, bool loop) override;
    void SetEffectVolume(const platform::Path& file, float volume) override;
    void StopEffect(const platform::Path& file) override;
    bool PlayMusic(const platform::Path& file, float volume, bool loop, double startSeconds) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;

    // Files by name that the device cannot read.
    std::set<std::string> unreadable;

    // The calls since the last time, only those that mention the text when one is given.
    std::string TakeCalls(std::string_view about = "");

private:
    std::vector<std::string> calls;
};

class BareEngine : public testing::Test {
protected:
    BareEngine();
    ~BareEngine() override;

    void Step(int frames = 1);
    void Wait(double seconds, double framesPerSecond = 60);

    // "templates/a" or "scenes/b".
    void WriteAsset(const std::string& name, std::string_view xml);
    Ref<Object> Build(std::string_view xml);

    // Adds a word to the trace, which is how these tests see what ran and in which order.
    Action<> Note(std::string word);
    std::string TakeTrace();

    // A fault that the test has not taken fails it.
    std::vector<std::string> faults;
    TempFolder folder;
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::unique_ptr<Engine> engine;
    int templatesBuilt = 0;
};

void Trace(std::string_view word);

}  // namespace solvanta::test
