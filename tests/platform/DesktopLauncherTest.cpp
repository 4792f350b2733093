// Links on a desktop: the opener's exit status tells whether a program took the link, and a missing opener
// fails.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/desktop/DesktopLauncher.h"
#include "support/Folders.h"

namespace solvanta::platform {
namespace {

using namespace std::chrono_literals;

constexpr char Link[] = "https://a.example/page?b=c&d=$(e)";

class DesktopLauncherTest : public testing::Test {
protected:
    // An opener that writes down its argument, waits until the file "go" is there, and exits with the status.
    std::string Opener(int status) {
        const auto script = folder.Path() / ("opener-" + std::to_string(status));
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (folder.Path() / "heard").string()
                              << "'\nwhile [ ! -e '" << (folder.Path() / "go").string()
                              << "' ]; do sleep 0.01; done\nexit " << status << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        return script.string();
    }

    void Go() { std::ofstream(folder.Path() / "go"); }

    std::string Heard() const {
        std::stringstream text;
        text << std::ifstream(folder.Path() / "heard").rdbuf();
        return text.str();
    }

    // Polls as frames would, until the answer comes.
    static std::optional<bool> AnswerOf(Launcher& launcher, const std::optional<bool>& answer) {
        for (auto waited = 0ms; !answer && waited < 20s; waited += 10ms) {
            launcher.Poll();
            if (!answer) std::this_thread::sleep_for(10ms);
        }
        return answer;
    }

    test::TempFolder folder;
};

TEST_F(DesktopLauncherTest, TheOpenersExitStatusIsTheAnswer) {
    for (const auto& [status, opened] : {std::pair{0, true}, {3, false}, {4, false}}) {
        SCOPED_TRACE(status);
        std::filesystem::remove(folder.Path() / "go");
        DesktopLauncher launcher(Opener(status));
        std::optional<bool> answer;
        launcher.OpenUrl(Link, [&](bool took) { answer = took; });

        // The frames go on while the opener runs.
        for (int frame = 0; frame < 5; ++frame) launcher.Poll();
        EXPECT_FALSE(answer);
        Go();
        EXPECT_EQ(AnswerOf(launcher, answer), opened);
        EXPECT_EQ(Heard(), Link) << "the link is one argument, read by no shell";
    }
}

TEST_F(DesktopLauncherTest, WithoutAnOpenerALinkFails) {
    for (const std::string& opener :
         {std::string("no-such-opener-anywhere"), (folder.Path() / "missing").string()}) {
        SCOPED_TRACE(opener);
        DesktopLauncher launcher(opener);
        std::optional<bool> answer;
        launcher.OpenUrl(Link, [&](bool took) { answer = took; });
        EXPECT_EQ(AnswerOf(launcher, answer), false);
    }
}

}  // namespace
}  // namespace solvanta::platform
