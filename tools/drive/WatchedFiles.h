// The game's files, noting each change that is made on one chosen thread, so that a test or a figure can tell
// whether play ever waits for the disk there.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Files.h"

namespace solvanta::drive {

class WatchedFiles final : public platform::Files {
public:
    using Files::Files;
    ~WatchedFiles() override { StopBackground(); }

    // From now on, the changes made on the calling thread are noted, and those noted before forgotten.
    void Watch() {
        const std::scoped_lock lock(mutex);
        watched = std::this_thread::get_id();
        onWatchedThread.clear();
    }
    std::vector<std::string> OnWatchedThread() const {
        const std::scoped_lock lock(mutex);
        return onWatchedThread;
    }

    void Move(const platform::Path& from, const platform::Path& to) override {
        Note("move", from);
        Files::Move(from, to);
    }
    void Remove(const platform::Path& path) override {
        Note("remove", path);
        Files::Remove(path);
    }
    void CreateFolder(const platform::Path& folder) override {
        Note("create", folder);
        Files::CreateFolder(folder);
    }

protected:
    // A whole write is a write, a sync and a rename.
    void WriteWhole(const platform::Path& path, std::string_view bytes) override {
        Note("write", path);
        Files::WriteWhole(path, bytes);
    }
    void AppendNow(const platform::Path& path, std::string_view bytes) override {
        Note("append to", path);
        Files::AppendNow(path, bytes);
    }

private:
    void Note(const char* verb, const platform::Path& path) {
        const std::scoped_lock lock(mutex);
        if (watched == std::this_thread::get_id()) onWatchedThread.push_back(verb + (" " + path.string()));
    }

    mutable std::mutex mutex;
    std::thread::id watched;
    std::vector<std::string> onWatchedThread;
};

}  // namespace solvanta::drive
