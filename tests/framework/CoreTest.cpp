/*
 * Exercises the framework's singletons, loggers, error file, listeners, state machine and
 * localized text on a launched stage. Results are mostly read back in two places: logged lines,
 * through CountLogged, and the text of error.txt, whose entries start with the same fixed time and
 * can therefore be compared whole. Loggers share one switch that a new logger sets, and singletons
 * and imported texts outlast a single call, so the order of statements within a case matters.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "framework/core/Singleton.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/SignalManager.h"
#include "framework/log/CrashManager.h"
#include "framework/log/Filelogger.h"
#include "framework/log/KVFComponent.h"
#include "framework/log/TLog.h"
#include "framework/text/LocalizationText.h"
#include "framework/ui/UIFSM.h"
#include "startup/options/GameOptionInfo.h"
#include "support/GameTest.h"

namespace solvanta::test {

struct Manager : Singleton<Manager> {};

namespace {

using testing::HasSubstr;
using testing::StartsWith;
using Framework = StageTest;

TEST_F(Framework, ASingletonIsTheScenesOwnOrElseMadeToLast) {
    const Ref<Manager> placed = Object::Create("Placed")->Add<Manager>();
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(Manager::Instance(), placed);

    Drive("scene Stage");
    EXPECT_FALSE(Manager::HasInstance());
    // The scene change took the placed one along, so this call makes an object named after the
    // type, and that one survives the next change.
    const Ref<Manager> made = Manager::Instance();
    EXPECT_EQ(made->Self().name, "test.Manager");
    Drive("scene Stage");
    EXPECT_EQ(Manager::Instance(), made);

    Object::Create("Spare")->Add<Manager>()->Self().DestroyImmediately();
    // Destroying a spare clears the remembered instance, and the next call finds the living one
    // again instead of making a second.
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(Manager::Instance(), made);

    Engine::Current().Quit();
    EXPECT_FALSE(Manager::Instance());
    EXPECT_EQ(CountLogged("test.Manager [Singleton] is already destroyed."), 1);
}

TEST_F(Framework, TheNewestLoggerDecidesForAll) {
    const TLog quiet("Quiet", false);
    quiet.LogError("lost");
    const TLog unnamed("", true);
    // The new logger has switched errors back on for both, but Log also heeds the logger's own
    // flag, so this line stays unwritten while the next is written.
    quiet.Log("lost");
    quiet.LogError("{1} {0}", "heard", "is");
    unnamed.Log("{braces}");
    EXPECT_EQ(CountLogged("lost"), 0);
    EXPECT_EQ(CountLogged("Quiet: is heard"), 1);
    EXPECT_EQ(CountLogged("TWGFramework.TLog: {braces}"), 1);
}

TEST_F(Framework, ALineLoggedWhileALineIsHeardIsDropped) {
    Log::Written().Add(Always([](const LogLine& line) {
        // This error is raised while first is still being delivered. Dropping such lines keeps a
        // listener that logs from calling itself without end.
        if (line.message == "first") Log::Error("echo");
    }));
    Log::Error("first");
    EXPECT_EQ(CountLogged("first"), 1);
    EXPECT_EQ(CountLogged("echo"), 0);
    const std::string text = *Service<platform::Files>().Read(Filelogger::PathForTempLogFile("error.txt"));
    EXPECT_THAT(text, testing::Not(HasSubstr("echo")));
}

struct Scene : KVFComponent {};

TEST_F(Framework, AComponentLoggerAlwaysWritesButStillSwitchesTheLog) {
    const Ref<Scene> scene = Object::Create("Scene")->Add<Scene>();
    scene->Log("made");
    // This renames the logger and turns the shared switch off, which silences LogError. The logger
    // created below turns it on again. Unlike TLog's, the component's Log does not heed its own
    // false.
    scene->InitLog("Login", false);
    scene->LogError("lost");
    const TLog other("Other", true);
    scene->Log("{0} {1}", "heard", 2);
    EXPECT_EQ(CountLogged("test.Scene: made"), 1);
    EXPECT_EQ(CountLogged("lost"), 0);
    EXPECT_EQ(CountLogged("Login: heard 2"), 1);
}

constexpr uintmax_t QueueFileLimit = 64;

TEST_F(Framework, WholeFilesLiveInThePersistentFolderAndDebugTextInTheErrorFile) {
    EXPECT_EQ(Filelogger::LoadFileFromDocument("never.dat", QueueFileLimit), "");
    Filelogger::SaveFileToDocument("first", "queue.dat");
    Filelogger::SaveFileToDocument("second", "queue.dat");
    EXPECT_EQ(Filelogger::LoadFileFromDocument("queue.dat", QueueFileLimit), "second");

    const Ref<CrashManager> catcher = FindOfType<CrashManager>();
    ASSERT_TRUE(catcher);
    const RoutineHandle sending = catcher->StartRoutine(catcher->SendDebugMessageToServer("debug text"));
    // Read before any frame has passed, so the entry must be written as soon as the routine
    // starts.
    const std::string text = *Service<platform::Files>().Read(Filelogger::PathForTempLogFile("error.txt"));
    EXPECT_EQ(text, "20250304 12:00:00.000 debug text\n");
    Drive("wait 0.1");
    EXPECT_FALSE(sending.IsRunning());
}

// What the file still owes the server must outlive the next save.
TEST_F(Framework, AWholeFileTooLongToReadIsSetAsideAndNamed) {
    auto& files = Service<platform::Files>();
    const std::string overlong(QueueFileLimit + 1, ' ');
    files.Write(files.Persistent() / "queue.dat", overlong);
    // One byte over the limit reads as empty, like a missing file, but the file is renamed first,
    // so the save that follows cannot overwrite it.
    EXPECT_EQ(Filelogger::LoadFileFromDocument("queue.dat", QueueFileLimit), "");
    Filelogger::SaveFileToDocument("third", "queue.dat");
    EXPECT_EQ(files.Read(files.Persistent() / "queue.dat.unreadable"), overlong);
    EXPECT_EQ(Filelogger::LoadFileFromDocument("queue.dat", QueueFileLimit), "third");
    EXPECT_THAT(*files.Read(Filelogger::PathForTempLogFile("error.txt")), testing::HasSubstr("queue.dat"));
}

TEST_F(Framework, OnlyErrorsReachTheErrorFile) {
    Log::Warning("mild");
    Log::Error("grave");
    const std::string text = *Service<platform::Files>().Read(Filelogger::PathForTempLogFile("error.txt"));
    EXPECT_THAT(text, StartsWith("20250304 12:00:00.000 grave\n"));
    EXPECT_THAT(text, HasSubstr("solvanta-tests+0x")) << "the stack trace";
    EXPECT_THAT(text, HasSubstr("\n1280x720 "));
    EXPECT_THAT(text, HasSubstr("\n\n Scene Stage, "));
}

TEST_F(Framework, OfUnhandledExceptionsOnlyThePlainKindIsWrittenDown) {
    // An empty pointer, a derived exception and a thrown int leave no entry. That the file starts
    // with std.exception shows it for the first and last, whose text would have come before.
    CrashManager::OnUnhandledException({});
    CrashManager::OnUnhandledException(std::make_exception_ptr(std::runtime_error("derived")));
    CrashManager::OnUnhandledException(std::make_exception_ptr(42));
    CrashManager::OnUnhandledException(std::make_exception_ptr(std::exception()));
    const std::string text = *Service<platform::Files>().Read(Filelogger::PathForTempLogFile("error.txt"));
    EXPECT_THAT(text, StartsWith("20250304 12:00:00.000 std.exception\n"));
    EXPECT_THAT(text, testing::Not(HasSubstr("derived")));
    EXPECT_THAT(text, HasSubstr("\n\n Scene Stage, "));
}

TEST_F(Framework, AnOvergrownErrorFileTakesTheNextFreeNumber) {
    auto& files = Service<platform::Files>();
    const platform::Path log = Filelogger::PathForTempLogFile("error.txt");
    files.Append(log.string() + ".max0", "from an earlier run");
    // Appending nothing creates the file, which resize_file needs, and resizing reaches the limit
    // without writing that much.
    files.Append(log, "");
    std::filesystem::resize_file(log, Filelogger::MaxFileSize);

    // A file exactly at the limit still takes an entry. That pushes it over, so the next entry
    // first moves it to max1, as max0 is taken, and starts a new file.
    Filelogger::ErrorLog("still fits");
    Filelogger::ErrorLog("starts anew");
    EXPECT_EQ(files.Read(log.string() + ".max0"), "from an earlier run");
    EXPECT_GT(files.Size(log.string() + ".max1"), Filelogger::MaxFileSize);
    EXPECT_EQ(files.Read(log), "20250304 12:00:00.000 starts anew\n");
}

TEST_F(Framework, OnlyTheTwoNewestOvergrownErrorFilesAreKept) {
    auto& files = Service<platform::Files>();
    const platform::Path log = Filelogger::PathForTempLogFile("error.txt");
    const auto aside = [&](int number) {
        return platform::Path(fmt::format("{}.max{}", log.string(), number));
    };
    files.Append(aside(3), "from an earlier run");
    files.Append(aside(7), "from a later run");
    for (const char* entry : {"first", "second", "third"}) {
        // Numbers go up from the highest, 7: the empty file of the first round becomes max8, the
        // one starting with first becomes max9 and the one starting with second becomes max10. The
        // last two remain, so 3, 7 and 8 are gone.
        files.Append(log, "");
        std::filesystem::resize_file(log, Filelogger::MaxFileSize + 1);
        Filelogger::ErrorLog(entry);
    }

    std::vector<std::string> names;
    for (const platform::Path& path : files.List(log.parent_path()))
        names.push_back(path.filename().string());
    // Listed in text order, where max10 precedes max9.
    EXPECT_THAT(names, testing::ElementsAre("error.txt", "error.txt.max10", "error.txt.max9"));
    EXPECT_THAT(files.Read(aside(10)), testing::Optional(StartsWith("20250304 12:00:00.000 second\n")));
    EXPECT_EQ(files.Read(log), "20250304 12:00:00.000 third\n");
}

struct Ear : Tracked {
    void Hear(const std::string& what) { heard += what + ";"; }
    std::string heard;
};

TEST_F(Framework, SignalsCountEveryRegistrationAndDispatchersOnlyOne) {
    Ear ear;
    using Signals = SignalManager<std::string>;
    Signals::AddListener("news", {&ear, &Ear::Hear});
    Signals::AddListener("news", {&ear, &Ear::Hear});
    Signals::Notify("news", "a");
    Signals::Notify("other", "b");
    // One removal undoes both registrations, so c goes unheard.
    Signals::RemoveListener("news", {&ear, &Ear::Hear});
    Signals::Notify("news", "c");

    const auto mine = Object::Create("Mine")->Add<EventDispatcher>();
    const auto other = Object::Create("Other")->Add<EventDispatcher>();
    mine->AddEventListener(EventDispatcher::CLOSE, {&ear, &Ear::Hear});
    mine->AddEventListener(EventDispatcher::CLOSE, {&ear, &Ear::Hear});
    other->DispatchEvent(EventDispatcher::CLOSE);
    mine->DispatchEvent(EventDispatcher::CLOSE);
    mine->RemoveEventListener(EventDispatcher::CLOSE, {&ear, &Ear::Hear});
    mine->DispatchEvent(EventDispatcher::CLOSE);
    EXPECT_EQ(ear.heard, "a;a;close;");
}

struct TracedState : StateMachine::UIState {
    TracedState(int id, std::string& trace) : UIState(id), trace(trace) {}
    void OnEnter() override { trace += fmt::format("+{}", StateID()); }
    void OnExit(StateMachine::Enum_TransitionState) override { trace += fmt::format("-{}", StateID()); }
    std::string& trace;
};

TEST_F(Framework, AStateMachineReentersAndIgnoresUnknownStates) {
    // The states hold a reference to this string, so it is declared before the machine and
    // outlives it.
    std::string trace;
    StateMachine::UIFSM machine;
    for (int id : {1, 2}) machine.AddState(std::make_unique<TracedState>(id, trace));
    // Entering 1 gives +1, moving to 2 gives -1+2, the unknown 7 leaves 2 untouched, and entering
    // 2 again runs its exit and entry, -2+2.
    for (int id : {1, 2, 7, 2}) machine.ChangeState(id);
    EXPECT_EQ(trace, "+1-1+2-2+2");
    EXPECT_EQ(machine.CurrentState()->prevState, machine.CurrentState());
    EXPECT_EQ(CountLogged("[ID:7]"), 1);
}

TEST_F(Framework, StoryTextsAreKnownOnceMergedOrCachedForThisVersion) {
    EXPECT_FALSE(LocalizationText::IsExistCurrentEpisodeText(19991));
    Localization::Import("Key,English\nEP19991_Title,{1} of {0}\n");
    EXPECT_TRUE(LocalizationText::IsExistCurrentEpisodeText(19991));
    EXPECT_EQ(LocalizationText::Format("EP19991_Title", 5, "two"), "two of 5");
    EXPECT_EQ(LocalizationText::Format("EP19991_Title", 5), "{1} of {0}");

    // An empty file is enough, since its presence is what counts, and the version is part of its
    // path.
    Service<platform::Files>().Write(dataFolder.Path() / "Language/1/19991.csv", "");
    GameOptionInfo::Get().Language_ver = 1;
    EXPECT_TRUE(LocalizationText::IsCachedEpisodeScriptTextFile(19991));
    GameOptionInfo::Get().Language_ver = 2;
    EXPECT_FALSE(LocalizationText::IsCachedEpisodeScriptTextFile(19991));
}

TEST_F(Framework, ADownloadedTextFillsOnlyBoundedFieldsOfWhatIsPassedElseTheShippedText) {
    const std::string shipped = "Levels to go: 3";
    // A width of 64 passes, while huge or nested widths and precisions, a missing argument and an
    // open brace are refused. In the second case doubled braces become single ones and hexadecimal
    // 3 is padded to four places.
    const struct {
        const char* downloaded;
        std::string filled;
    } cases[] = {
        {"Still {0} to go", "Still 3 to go"},
        {"{{0}} {0:>4x}", "{0}    3"},
        {"[{0:*^64}]", fmt::format("[{:*^64}]", 3)},
        {"{0:500000000}", shipped},
        {"{0:.500000000f}", shipped},
        {"{0:{0}}", shipped},
        {"{0:.{0}}", shipped},
        {"{1}", shipped},
        {"{0", shipped},
    };
    for (const auto& [downloaded, filled] : cases) {
        // The same text goes in under two keys. The first has a shipped text to fall back on, the
        // second has none and then returns the refused text as it came.
        Localization::Import(fmt::format("Key,English\nBoxMission_Info_Level,\"{}\"\nTest_Hostile,\"{}\"\n",
                                         downloaded, downloaded));
        EXPECT_EQ(LocalizationText::Format("BoxMission_Info_Level", 3), filled) << downloaded;
        const bool bad = filled == shipped;
        EXPECT_EQ(LocalizationText::Format("Test_Hostile", 3), bad ? downloaded : filled) << downloaded;
    }
}

}  // namespace
}  // namespace solvanta::test
