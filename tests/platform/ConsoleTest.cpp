// What the programs say reaches their standard streams through Console alone, which lets no failed write
// cost a run. A write anywhere else would bring back the exception, the signal or the line in a save file.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <regex>
#include <sstream>

#include "platform/Console.h"
#include "support/Folders.h"

namespace solvanta::test {
namespace {

// The build's own tools run inside the build, never beside a player's game, and the build reads what they
// say.
bool IsExempt(const std::string& path) {
    return path == "src/platform/Console.cpp" || path.starts_with("tools/bake/") ||
           path == "tools/levels/compile.cpp";
}

TEST(Console, IsTheOnlyWayToTheStandardStreams) {
    const std::regex direct(
        R"(\b(stdout|stderr|std::w?cout|std::w?cerr|std::w?clog|STDOUT_FILENO|STDERR_FILENO|CLI11_PARSE)\b)"
        R"(|\b(fmt::v?print|fmt::println|std::v?print|std::println|v?printf|puts|fputs|putchar|perror)\s*\()"
        R"(|\bSDL_Log\w*\s*\(|\bwrite\s*\(\s*[12]\s*,)");
    std::vector<std::string> writers;
    for (const char* folder : {"src", "tools"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / folder)) {
            const std::string path = entry.path().lexically_relative(SourceFolder()).string();
            const std::string extension = entry.path().extension().string();
            if ((extension != ".cpp" && extension != ".h") || IsExempt(path)) continue;
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (std::regex_search(line, direct)) writers.push_back(path + ":" + std::to_string(number));
            }
        }
    }
    EXPECT_THAT(writers, testing::IsEmpty());
}

// Standard error is, for the while, one end of a pipe of the test's own, filled to its last byte unless asked
// not to; the other end stays open, as a reader that is alive but takes nothing would keep it.
class StandardErrorOnAPipe : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(pipe(ends), 0);
        kept = dup(STDERR_FILENO);
        dup2(ends[1], STDERR_FILENO);
        Console::Prepare(Console::WhenStalled::Drop);
    }

    void TearDown() override {
        dup2(kept, STDERR_FILENO);
        Console::Prepare();
        for (const int descriptor : {kept, ends[0], ends[1]}) close(descriptor);
    }

    // The write end stays blocking afterwards, as standard error would be.
    void Fill() const {
        fcntl(ends[1], F_SETFL, O_NONBLOCK);
        const std::string block(1 << 16, 'x');
        while (write(ends[1], block.data(), block.size()) > 0) {
        }
        fcntl(ends[1], F_SETFL, 0);
    }

    int ends[2] = {-1, -1};
    int kept = -1;
};

TEST_F(StandardErrorOnAPipe, DropsWhatAStalledReaderCannotTake) {
    Fill();
    auto written = std::async(std::launch::async, [] { Console::WriteError("The save is refused\n"); });
    const bool returned = written.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
    // A write that waits for the reader ends when there is none.
    close(ends[0]);
    ends[0] = -1;
    EXPECT_TRUE(returned);
}

TEST_F(StandardErrorOnAPipe, GivesAReaderWithRoomEverything) {
    const std::string text = std::string(20000, 'y') + "\n";
    Console::WriteError(text);
    std::string received(text.size() + 1, '\0');
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    const ssize_t taken = read(ends[0], received.data(), received.size());
    EXPECT_EQ(taken, static_cast<ssize_t>(text.size()));
}

}  // namespace
}  // namespace solvanta::test
