/*
 * Shows that quitting keeps the lock on the data folder until the last save has been written. A
 * file service passed in through the options holds that write back, while a second thread tears
 * the game down and the test looks at the lock. The threads meet through flags under one mutex. A
 * flag once raised stays up, so a wait that starts late returns at once.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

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
    // A file that is not there counts as unlocked. Asking by path also avoids opening the file:
    // closing a descriptor of it would drop the process's own record locks.
    if (stat(file.c_str(), &status) != 0) return false;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advice, access, device;
        pid_t holder = 0;
        fields >> number >> kind >> advice >> access >> holder >> device;
        const std::string inode = ":" + std::to_string(status.st_ino);
        // The device field ends in the inode, as in 08:01:5678. The colon in front keeps inode 678
        // from matching 5678.
        if (holder == getpid() && device.ends_with(inode)) return true;
    }
    return false;
}

// Holds the first write of the save until it is let go, and notes whether the folder lock was still held as
// each write of it ended.
class HeldWrite final : public platform::Files {
public:
    explicit HeldWrite(const platform::Folders& folders)
        : Files(folders), save(folders.persistent / "save.dat"), lock(folders.persistent / "running.lock") {}
    // The writing must stop here, while the mutex and the flags that WriteWhole uses still exist.
    ~HeldWrite() override { StopBackground(); }

    void AwaitTheWrite() {
        AwaitState([this] { return isBegun; });
    }
    // Until the game has begun to finish its writes, or has ended without.
    void AwaitTheEnd() {
        AwaitState([this] { return isFinishing || isEnded; });
    }
    void NoteTheEnd() {
        Change([this] { isEnded = true; });
    }
    void LetGo() {
        Change([this] { isLetGo = true; });
    }
    std::vector<bool> LockedAsWritesEnded() {
        const std::scoped_lock guard(mutex);
        return lockedAsWritesEnded;
    }

    std::optional<platform::FileError> Finish() override {
        // Raised before the base call. If that call waits for the held write, a flag set after it
        // would never go up and the test would hang.
        Change([this] { isFinishing = true; });
        return Files::Finish();
    }

protected:
    void WriteWhole(const Path& path, std::string_view bytes) override {
        // Other files are written without a hold or a note.
        if (path != save) return Files::WriteWhole(path, bytes);
        Change([this] { isBegun = true; });
        // The wait gives the mutex back before the write starts, so the other threads can go on
        // raising flags.
        AwaitState([this] { return isLetGo; });
        Files::WriteWhole(path, bytes);
        const std::scoped_lock guard(mutex);
        lockedAsWritesEnded.push_back(IsLocked(lock));
    }

private:
    void AwaitState(const std::function<bool()>& isReached) {
        std::unique_lock guard(mutex);
        changed.wait(guard, isReached);
    }
    void Change(const std::function<void()>& change) {
        {
            const std::scoped_lock guard(mutex);
            change();
        }
        // More than one thread may be waiting, each for its own flag, so all are woken to look
        // again.
        changed.notify_all();
    }

    const Path save;
    const Path lock;
    std::mutex mutex;
    std::condition_variable changed;
    bool isBegun = false;
    bool isFinishing = false;
    bool isEnded = false;
    bool isLetGo = false;
    std::vector<bool> lockedAsWritesEnded;
};

TEST(Exit, TheFolderLockOutlastsTheLastWrite) {
    const TempFolder folder;
    // Shares ownership with the game, so the notes can still be read after the driver is gone.
    std::shared_ptr<HeldWrite> files;
    auto driver = std::make_unique<drive::Driver>(
        AppOptions{.dataDir = folder.Path(), .makeFiles = [&files](const platform::Folders& folders) {
                       files = std::make_shared<HeldWrite>(folders);
                       return files;
                   }});
    driver->Launch();
    const Path lock = folder.Path() / "running.lock";
    ASSERT_TRUE(IsLocked(lock));
    Service<platform::Files>().WriteSoon(folder.Path() / "save.dat", "the last", nullptr);
    files->AwaitTheWrite();

    // Ending the game may block on the held write, so it runs on its own thread and leaves this
    // one free to let the write go.
    std::thread ending([&] {
        driver.reset();
        // Wakes AwaitTheEnd even if the game ended without calling Finish, so that the test fails
        // instead of hanging.
        files->NoteTheEnd();
    });
    files->AwaitTheEnd();
    EXPECT_TRUE(IsLocked(lock)) << "the lock went while a write was still being made";
    files->LetGo();
    ending.join();
    // Exactly one write of the save, with the lock still held as it ended.
    EXPECT_THAT(files->LockedAsWritesEnded(), testing::ElementsAre(true));
    EXPECT_FALSE(IsLocked(lock));
    EXPECT_EQ(platform::Files({}).Read(folder.Path() / "save.dat"), "the last");
}

}  // namespace
}  // namespace solvanta::test
