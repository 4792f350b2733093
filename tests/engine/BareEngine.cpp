/*
 * Builds an engine on a temporary folder, an offscreen display and a recording sound device, and
 * advances it frame by frame at a chosen rate. Tests write their own templates into the folder and
 * read back three records: device calls, traced words and logged faults. Whatever faults are still
 * there when the fixture goes fail the test.
 */
#include "engine/BareEngine.h"

#include <fmt/format.h>

#include "platform/ManualClock.h"
#include "platform/desktop/SdlServices.h"

namespace solvanta::test {
namespace {

// Kept in RunState and not in the fixture, so that components and callbacks can reach it through
// the free function Trace.
struct TraceText {
    std::string words;
};

}  // namespace

bool RecordingAudio::PlayEffect(const platform::Path& file, float volume, bool loop) {
    calls.push_back(fmt::format("effect {} {}{}", file.filename().string(), volume, loop ? " loop" : ""));
    // The call is recorded even when the file counts as unreadable.
    return !unreadable.contains(file.filename().string());
}

void RecordingAudio::SetEffectVolume(const platform::Path& file, float volume) {
    calls.push_back(fmt::format("volume {} {}", file.filename().string(), volume));
}

void RecordingAudio::StopEffect(const platform::Path& file) {
    calls.push_back("stop " + file.filename().string());
}

bool RecordingAudio::PlayMusic(const platform::Path& file, float volume, bool loop, double startSeconds) {
    calls.push_back(fmt::format("music {} {} from {}{}", file.filename().string(), volume, startSeconds,
                                loop ? " loop" : ""));
    return !unreadable.contains(file.filename().string());
}

void RecordingAudio::SetMusicVolume(float volume) {
    calls.push_back(fmt::format("music-volume {}", volume));
}

void RecordingAudio::StopMusic() {
    calls.push_back("stop-music");
}

std::string RecordingAudio::TakeCalls(std::string_view about) {
    // Empties the whole record, so calls that the filter drops are gone for the next call too.
    std::vector<std::string> taken = std::exchange(calls, {});
    std::erase_if(taken, [about](const std::string& call) { return call.find(about) == std::string::npos; });
    return fmt::format("{}", fmt::join(taken, ", "));
}

BareEngine::BareEngine() {
    for (const char* shipped : {"art", "fonts", "sound"}) {
        // Links the shipped folders one by one, which leaves templates and scenes as real folders
        // of the test's own.
        std::filesystem::create_directory_symlink(ShareFolder() / shipped, folder.Path() / shipped);
    }
    platform::Services services;
    services.Add<platform::Files>(platform::Folders{folder.Path(), folder.Path(), folder.Path()});
    services.Add<platform::Clock, platform::ManualClock>(platform::TimePoint());
    // Shared with the engine, so that the test can read the calls and set unreadable files while
    // it runs.
    services.Add<platform::Audio>(std::shared_ptr<platform::Audio>(audio));
    services.Add(platform::OpenOffscreenDisplay(480, 270));
    services.Add(platform::MakeImages());
    services.Add(platform::MakeFonts());
    engine = std::make_unique<Engine>(std::move(services), 1);
    Log::Faults().Add(Always([this](const std::string& fault) { faults.push_back(fault); }));
}

BareEngine::~BareEngine() {
    // The engine goes first, so that faults logged while it shuts down are checked as well. The
    // listener holds this fixture, too.
    engine.reset();
    EXPECT_THAT(faults, testing::IsEmpty());
}

void BareEngine::Step(int frames) {
    Wait(frames / 60.0);
}

void BareEngine::Wait(double seconds, double framesPerSecond) {
    // Rounds to whole frames, since a product a hair below a whole number would otherwise lose
    // one. Wait(0.05, 20) runs one frame of 0.05 s, and zero or negative time runs none.
    for (long frame = std::lround(seconds * framesPerSecond); frame > 0; --frame)
        engine->Frame(1 / framesPerSecond);
}

void BareEngine::WriteAsset(const std::string& name, std::string_view xml) {
    Service<platform::Files>().Write(folder.Path() / (name + ".xml"), xml);
}

Ref<Object> BareEngine::Build(std::string_view xml) {
    // A fresh number for each call, so that no template overwrites an earlier one.
    const std::string name = "built" + std::to_string(++templatesBuilt);
    WriteAsset("templates/" + name, xml);
    return Template(name).Instantiate();
}

Action<> BareEngine::Note(std::string word) {
    return Always([word] { Trace(word); });
}

std::string BareEngine::TakeTrace() {
    return std::exchange(RunState<TraceText>().words, {});
}

void Trace(std::string_view word) {
    std::string& words = RunState<TraceText>().words;
    words.append(words.empty() ? "" : " ").append(word);
}

}  // namespace solvanta::test
