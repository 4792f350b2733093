#include "platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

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

bool IsSameFile(int descriptor, const Path& path) {
    struct stat held {};
    struct stat named {};
    return fstat(descriptor, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

}  // namespace

FolderLock::Descriptor::~Descriptor() {
    if (descriptor >= 0) close(descriptor);
}

FolderLock::Descriptor& FolderLock::Descriptor::operator=(Descriptor&& other) noexcept {
    std::swap(descriptor, other.descriptor);
    return *this;
}

FolderLock::FolderLock(Files& files) {
    const Path path = files.Persistent() / LockFileName;
    Descriptor setAside;
    for (;;) {
        // Opening a file that is there changes nothing, so a copy that is turned away leaves no trace.
        descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC);
        const int refusal = errno;
        if (descriptor >= 0 || (refusal != EISDIR && refusal != EACCES && refusal != EPERM)) break;
        const Standing standing = TakeOver(files, path, refusal, setAside);
        if (standing == Standing::Held) return;
        if (standing == Standing::SetAside) {
            errno = ENOENT;
            break;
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

// A folder in the lock's place locks nothing, and a file that cannot be opened for writing cannot take a
// record lock. Either is kept aside for a look, and the lock made anew; one that will not move, as an
// immutable file, is locked whole as it is. Every copy that meets it takes it whole first, and sets aside
// only what is still there, so that no copy moves a fresh lock that another has just made and locked.
FolderLock::Standing FolderLock::TakeOver(Files& files, const Path& path, int refusal, Descriptor& setAside) {
    Descriptor found{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (found.descriptor < 0 && errno == ENOENT) return Standing::Changed;
    if (found.descriptor >= 0 && flock(found.descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw AlreadyRunning(fmt::format("{} is already running with the saves in {}", ProductName,
                                         path.parent_path().string()));
    if (found.descriptor >= 0) {
        const int writable = open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (writable >= 0) close(writable);
        if (writable >= 0 || !IsSameFile(found.descriptor, path)) return Standing::Changed;
    }
    try {
        files.SetAside(path);
        setAside = std::move(found);
        return Standing::SetAside;
    } catch (const FileError&) {
        if (refusal == EISDIR || found.descriptor < 0) {
            errno = refusal;
            throw FileError(fmt::format("Cannot open {}: {}", path.string(), std::strerror(refusal)));
        }
        ListenForLaterCopies();
        descriptor = std::exchange(found.descriptor, -1);
        return Standing::Held;
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

bool FolderLock::TakeCallToFront() {
    return calledToFront.exchange(false);
}

}  // namespace solvanta::platform
