// Keeps a second copy of the game off a save folder that one copy already uses. Each copy keeps its own
// records in memory, and the one closed last would write over what the other had saved.
#pragma once

#include <stdexcept>

#include "platform/Files.h"

namespace solvanta::platform {

struct AlreadyRunning : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The operating system lets go of the lock when the process ends, however it ends.
class FolderLock {
public:
    // Throws AlreadyRunning when another process holds the lock, after asking it to bring its window
    // forward; a copy turned away writes nothing. Throws FileError when the folder cannot be used.
    explicit FolderLock(Files& files);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Whether a later copy has asked this process to come forward since the last call.
    static bool TakeCallToFront();

private:
    bool LockReadOnly(const Path& path);

    int descriptor = -1;
};

}  // namespace solvanta::platform
