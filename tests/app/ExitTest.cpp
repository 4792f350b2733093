#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "support/Folders.h"

namespace solvanta::test {
namespace {

using platform::Path;

// A record lock is never in the way of the process that holds it, so the kernel's list tells whether it is
// held.
bool IsLocked(const Path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return false;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advice, access, device;
        pid_t holder = 0;
        fields >> number >> kind >> advice >> access >> holder >> device;
        const std::string inode = ":" + std::to_string(status.st_ino);
        if (holder == getpid() && device.ends_with(inode)) return true;
    }
    return false;
}

// A pipe in place of the file that a write fills first holds the write until the pipe is opened to be read.
TEST(Exit, TheFolderLockOutlastsTheLastWrite) {
    constexpr auto Patience = std::chrono::seconds(1);
    const TempFolder folder;
    const Path save = folder.Path() / "save.dat";
    const Path partial = Path(save) += ".partial";
    ASSERT_EQ(mkfifo(partial.c_str(), 0600), 0);

    auto driver = std::make_unique<drive::Driver>(AppOptions{.dataDir = folder.Path()});
    driver->Launch();
    Service<platform::Files>().WriteSoon(save, "the last", nullptr);
    const Path lock = folder.Path() / "running.lock";
    ASSERT_TRUE(IsLocked(lock));

    std::thread ending([&driver] { driver.reset(); });
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (IsLocked(lock) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_TRUE(IsLocked(lock)) << "the lock went while a write was still being made";

    // Kept open until the end, as a write to a pipe without a reader would end the process.
    const int reader = open(partial.c_str(), O_RDONLY | O_CLOEXEC);
    ending.join();
    close(reader);
    EXPECT_FALSE(IsLocked(lock));
}

}  // namespace
}  // namespace solvanta::test
