// The engine without the game: the real art, fonts and sounds, and templates that the test writes itself.
#pragma once

#include <gmock/gmock.h>

#include "engine/Prelude.h"
#include "support/Folders.h"

namespace solvanta::test {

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
    std::unique_ptr<Engine> engine;
    int templatesBuilt = 0;
};

void Trace(std::string_view word);

}  // namespace solvanta::test
