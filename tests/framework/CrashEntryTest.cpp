// A crash has its entry in the error file before the process ends, whatever the writers in the background are
// doing: busy with an earlier entry, or the very thread that crashed.

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "framework/log/Filelogger.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

using platform::Path;
using testing::HasSubstr;

constexpr char BrokenFile[] = "broken.txt";

// Its writers never get past the error file, and break on one other file with an exception that is not a
// FileError, which nothing on their thread catches. It lives only in a process that crashes, so it is never
// destroyed.
class StuckDisk final : public platform::Files {
public:
    using Files::Files;

protected:
    void AppendNow(const Path& path, std::string_view bytes) override {
        if (path.filename() == BrokenFile) throw std::runtime_error("the writer broke");
        if (path.filename() == Path(Filelogger::LogFileName)) {
            for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
        }
        Files::AppendNow(path, bytes);
    }
};

class CrashEntry : public GameTest {
protected:
    std::string ErrorFile() const {
        std::ifstream in(dataFolder.Path() / "cache" / "Log" / std::string(Filelogger::LogFileName));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void StartOnTheStuckDisk() {
        options.makeFiles = [](const platform::Folders& folders) {
            return std::make_shared<StuckDisk>(folders);
        };
        Launch("Stage");
    }
};

template <class Exception>
[[noreturn]] void EndWith(Exception error) {
    try {
        throw error;
    } catch (...) {
        std::terminate();
    }
}

struct Ending {
    const char* name;
    void (*end)();
    const char* entry;  // How the entry begins, after its time.
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

const Ending Endings[] = {
    {"APlainException", [] { EndWith(std::exception()); }, "std.exception\n"},
    {"AnExceptionOfItsOwnKind", [] { EndWith(std::runtime_error("the board broke")); },
     "std.runtime_error: the board broke\n"},
    {"NoException", [] { std::terminate(); }, "Ended without an exception\n"},
};

class CrashEntryWhileTheLogIsStuck : public CrashEntry, public testing::WithParamInterface<Ending> {};

TEST_P(CrashEntryWhileTheLogIsStuck, IsWritten) {
    EXPECT_DEATH(
        {
            StartOnTheStuckDisk();
            Log::Error("on its way, and stuck there");
            GetParam().end();
        },
        "");
    const std::string text = ErrorFile();
    EXPECT_THAT(text, HasSubstr(std::string(" ") + GetParam().entry));
    EXPECT_THAT(text, HasSubstr("\n\n Scene Stage, "));
}

INSTANTIATE_TEST_SUITE_P(, CrashEntryWhileTheLogIsStuck, testing::ValuesIn(Endings),
                         [](const testing::TestParamInfo<Ending>& test) { return test.param.name; });

TEST_F(CrashEntry, IsWrittenByTheWritersOwnThreadWhenThatCrashes) {
    EXPECT_DEATH(
        {
            StartOnTheStuckDisk();
            auto& files = Service<platform::Files>();
            files.AppendSoon(files.Temporary() / BrokenFile, "bytes", {});
            for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
        },
        "");
    EXPECT_THAT(ErrorFile(), HasSubstr(" std.runtime_error: the writer broke\n"));
}

// As often as it happens, since a crash races the writers.
TEST_F(CrashEntry, IsWrittenEveryTime) {
    constexpr int Crashes = 20;
    for (int crash = 0; crash < Crashes; ++crash) {
        EXPECT_DEATH(
            {
                Launch("Stage");
                EndWith(std::exception());
            },
            "");
    }
    const std::string text = ErrorFile();
    int entries = 0;
    for (size_t at = text.find(" std.exception\n"); at != std::string::npos;
         at = text.find(" std.exception\n", at + 1)) {
        ++entries;
    }
    EXPECT_EQ(entries, Crashes);
}

}  // namespace
}  // namespace solvanta::test
