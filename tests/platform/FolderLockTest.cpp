#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/FolderLock.h"
#include "support/Folders.h"

namespace solvanta::test {
namespace {

using platform::Files;
using platform::FolderLock;
using platform::Path;

// Files whose setting aside of the lock waits until the other copy has had its try at the lock.
class SlowToMove final : public Files {
public:
    SlowToMove(const Path& folder, int ready, int otherTried)
        : Files({folder, folder, folder}), ready(ready), otherTried(otherTried) {}

    void Remove(const Path& path) override {
        char told = 0;
        if (path.filename() == "running.lock.unreadable" &&
            (write(ready, "r", 1) != 1 || read(otherTried, &told, 1) != 1))
            _exit(3);
        Files::Remove(path);
    }

private:
    int ready;
    int otherTried;
};

// Two copies that meet the same folder in the lock's place at once: the slower one must not move aside the
// lock that the quicker one has just made, and run beside it. One copy of the two gets in.
TEST(FolderLock, TwoCopiesThatSetTheLockAsideAtOnceDoNotBothGetIn) {
    const TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "running.lock");
    int ready[2];
    int tried[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(tried), 0);
    const pid_t slower = fork();
    ASSERT_GE(slower, 0);
    if (slower == 0) {
        close(tried[1]);
        close(ready[0]);
        try {
            SlowToMove files(folder.Path(), ready[1], tried[0]);
            const FolderLock lock(files);
            _exit(0);
        } catch (const platform::AlreadyRunning&) {
            _exit(1);
        } catch (...) {
            _exit(2);
        }
    }
    close(tried[0]);
    close(ready[1]);
    char told = 0;
    ASSERT_EQ(read(ready[0], &told, 1), 1) << "the slower copy is about to set aside what it found";
    close(ready[0]);

    Files files({folder.Path(), folder.Path(), folder.Path()});
    bool isQuickerIn = false;
    std::optional<FolderLock> lock;
    try {
        lock.emplace(files);
        isQuickerIn = true;
    } catch (const platform::AlreadyRunning&) {
    }
    ASSERT_EQ(write(tried[1], "t", 1), 1);
    int status = 0;
    waitpid(slower, &status, 0);
    close(tried[1]);
    ASSERT_TRUE(WIFEXITED(status));
    const bool isSlowerIn = WEXITSTATUS(status) == 0;
    EXPECT_NE(WEXITSTATUS(status), 2) << "the slower copy failed otherwise";
    EXPECT_NE(isQuickerIn, isSlowerIn) << "one copy, and one only, gets in";
}

}  // namespace
}  // namespace solvanta::test
