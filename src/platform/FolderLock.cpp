#include "platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/AppInfo.h"

namespace solvanta::platform {
namespace {

constexpr const char* LockFileName = "running.lock";
constexpr mode_t LockFileMode = 0600;
constexpr int CallToFront = SIGUSR1;

std::atomic<bool> calledToFront{false};  // NOLINT(*-non-const-global-variables)
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void OnCallToFront(int /*signal*/) {
    calledToFront = true;
}

// The signal would end the process by default, so this is in place before any copy can find the lock.
void ListenForLaterCopies() {
    struct sigaction action {};
    action.sa_handler = OnCallToFront;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(CallToFront, &action, nullptr);
}

// A record lock, unlike flock, names the process that holds it.
struct flock WholeFile() {
    struct flock region {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    return region;
}

void CallHolderToFront(int descriptor) {
    struct flock holder = WholeFile();
    if (fcntl(descriptor, F_GETLK, &holder) == 0 && holder.l_type != F_UNLCK && holder.l_pid > 0)
        kill(holder.l_pid, CallToFront);
}

}  // namespace

FolderLock::FolderLock(Files& files) {
    const Path path = files.Persistent() / LockFileName;

    // Opening a file that is there changes nothing, so a copy that is turned away leaves no trace.
    descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC);
    const int refusal = errno;
    if (descriptor < 0 && (refusal == EISDIR || refusal == EACCES || refusal == EPERM)) {
        // A folder in its place locks nothing, and a file that cannot be opened for writing cannot be locked
        // by a record lock. Either is kept aside for a look, and the lock made anew.
        try {
            files.SetAside(path);
            errno = ENOENT;
        } catch (const FileError&) {
            // A file that will not move, as an immutable one, can still be locked whole for reading.
            if (refusal != EISDIR && LockReadOnly(path)) return;
            errno = refusal;
        }
    }
    if (descriptor < 0 && errno == ENOENT) {
        files.CreateFolder(files.Persistent());
        descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, LockFileMode);
    }
    if (descriptor < 0)
        throw FileError(fmt::format("Cannot open {}: {}", path.string(), std::strerror(errno)));

    ListenForLaterCopies();
    struct flock whole = WholeFile();
    if (fcntl(descriptor, F_SETLK, &whole) == 0) return;

    // A file system without locks is no reason to keep the player out of the game.
    if (errno != EACCES && errno != EAGAIN) return;

    CallHolderToFront(descriptor);
    close(descriptor);
    throw AlreadyRunning(
        fmt::format("{} is already running with the saves in {}", ProductName, files.Persistent().string()));
}

// Every copy that meets the same immutable file comes here, so they exclude each other.
bool FolderLock::LockReadOnly(const Path& path) {
    descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    ListenForLaterCopies();
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    const bool isHeld = errno == EWOULDBLOCK;
    close(descriptor);
    descriptor = -1;
    if (!isHeld) return false;
    throw AlreadyRunning(
        fmt::format("{} is already running with the saves in {}", ProductName, path.parent_path().string()));
}

FolderLock::~FolderLock() {
    close(descriptor);
}

bool FolderLock::TakeCallToFront() {
    return calledToFront.exchange(false);
}

}  // namespace solvanta::platform
