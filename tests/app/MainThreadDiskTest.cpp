// Play must never wait for the disk, so during play no file is changed on the main thread.

#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include "support/LobbyTest.h"

namespace solvanta::test {
namespace {

using platform::Path;

// Notes each change made on the thread that made it, once asked to.
class WatchedFiles final : public platform::Files {
public:
    using Files::Files;
    ~WatchedFiles() override { StopBackground(); }

    void Watch() {
        const std::scoped_lock lock(mutex);
        watched = std::this_thread::get_id();
        onWatchedThread.clear();
    }
    std::vector<std::string> OnWatchedThread() const {
        const std::scoped_lock lock(mutex);
        return onWatchedThread;
    }

    void Move(const Path& from, const Path& to) override {
        Note("move", from);
        Files::Move(from, to);
    }
    void Remove(const Path& path) override {
        Note("remove", path);
        Files::Remove(path);
    }
    void CreateFolder(const Path& folder) override {
        Note("create", folder);
        Files::CreateFolder(folder);
    }

protected:
    // A whole write is a write, a sync and a rename.
    void WriteWhole(const Path& path, std::string_view bytes) override {
        Note("write", path);
        Files::WriteWhole(path, bytes);
    }
    void AppendNow(const Path& path, std::string_view bytes) override {
        Note("append to", path);
        Files::AppendNow(path, bytes);
    }

private:
    void Note(const char* verb, const Path& path) {
        const std::scoped_lock lock(mutex);
        if (watched == std::this_thread::get_id()) onWatchedThread.push_back(verb + (" " + path.string()));
    }

    mutable std::mutex mutex;
    std::thread::id watched;
    std::vector<std::string> onWatchedThread;
};

class MainThreadDisk : public LobbyTest {
protected:
    MainThreadDisk() {
        options.makeFiles = [this](const platform::Folders& folders) {
            files = std::make_shared<WatchedFiles>(folders);
            return files;
        };
    }

    std::shared_ptr<WatchedFiles> files;
};

// Offline, each won level also logs the requests that could not be sent.
TEST_F(MainThreadDisk, NoFileIsChangedOnTheMainThreadFromTheLobbyThroughThreeOfflineLevels) {
    EnterLobby(5);
    files->Watch();
    Drive("network off \n play-through 7");
    EXPECT_EQ(DataManager::MyInfo().GetCurrentGameLevel(), 8);
    EXPECT_THAT(files->OnWatchedThread(), testing::IsEmpty());
}

}  // namespace
}  // namespace solvanta::test
