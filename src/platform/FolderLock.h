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
    struct Descriptor {
        int descriptor = -1;
        ~Descriptor();
        Descriptor& operator=(Descriptor&& other) noexcept;
    };
    enum class Standing {
        Held,      // The file is locked as it is.
        SetAside,  // It is out of the way, for a fresh lock.
        Changed,   // Another copy changed it meanwhile; to be opened again.
    };
    Standing TakeOver(Files& files, const Path& path, int refusal, Descriptor& setAside);

    int descriptor = -1;
};

}  // namespace solvanta::platform
