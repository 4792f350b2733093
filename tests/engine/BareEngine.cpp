#include "engine/BareEngine.h"

#include "platform/ManualClock.h"
#include "platform/desktop/SdlServices.h"

namespace solvanta::test {
namespace {

struct TraceText {
    std::string words;
};

}  // namespace

BareEngine::BareEngine() {
    for (const char* shipped : {"art", "fonts", "sound"}) {
        std::filesystem::create_directory_symlink(ShareFolder() / shipped, folder.Path() / shipped);
    }
    platform::Services services;
    services.Add<platform::Files>(platform::Folders{folder.Path(), folder.Path(), folder.Path()});
    services.Add<platform::Clock, platform::ManualClock>(platform::TimePoint());
    services.Add<platform::Audio>();
    services.Add(platform::OpenOffscreenDisplay(480, 270));
    services.Add(platform::MakeImages());
    services.Add(platform::MakeFonts());
    engine = std::make_unique<Engine>(std::move(services), 1);
    Log::Faults().Add(Always([this](const std::string& fault) { faults.push_back(fault); }));
}

BareEngine::~BareEngine() {
    engine.reset();
    EXPECT_THAT(faults, testing::IsEmpty());
}

void BareEngine::Step(int frames) {
    Wait(frames / 60.0);
}

void BareEngine::Wait(double seconds, double framesPerSecond) {
    for (long frame = std::lround(seconds * framesPerSecond); frame > 0; --frame)
        engine->Frame(1 / framesPerSecond);
}

void BareEngine::WriteAsset(const std::string& name, std::string_view xml) {
    Service<platform::Files>().Write(folder.Path() / (name + ".xml"), xml);
}

Ref<Object> BareEngine::Build(std::string_view xml) {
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
