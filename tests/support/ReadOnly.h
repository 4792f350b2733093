// Makes a file or folder refuse writes, even to the superuser, as a read-only disk would, until its end.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace solvanta::test {

class ReadOnly {
public:
    explicit ReadOnly(std::filesystem::path path) : path(std::move(path)) { isSet = Change(true); }
    ~ReadOnly() { Change(false); }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

    // False where the file system has no such files for the superuser.
    bool isSet = false;

private:
    // The superuser may write anything that its mode forbids, but nothing immutable.
    bool Change(bool on) {
        namespace fs = std::filesystem;
        if (geteuid() != 0) {
            std::error_code error;
            fs::permissions(path, on ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all,
                            error);
            return !error;
        }
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool changed = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        changed = changed && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        if (descriptor >= 0) close(descriptor);
        return changed;
    }

    std::filesystem::path path;
};

}  // namespace solvanta::test
