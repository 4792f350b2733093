#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>
#include <utility>

namespace solvanta::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* AppFolder = "solvanta";
constexpr mode_t OwnerOnly = 0600;

[[noreturn]] void Fail(std::string_view verb, const Path& path, std::error_code cause) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), cause.message()), cause);
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

Path XdgFolder(const char* variable, const char* belowHome) {
    if (const char* folder = std::getenv(variable); folder && *folder) return Path(folder) / AppFolder;
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / belowHome / AppFolder;
}

class OutputFile {
public:
    OutputFile(const Path& path, int flags)
        : path(path), descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, OwnerOnly)) {
        if (descriptor < 0) Fail("write", path, LastError());
    }
    ~OutputFile() { close(descriptor); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) Fail("write", path, LastError());
            if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
        }
    }

    void Sync() {
        if (fdatasync(descriptor) != 0) Fail("write", path, LastError());
    }

private:
    Path path;
    int descriptor;
};

void CreateFolders(const Path& folder) {
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) Fail("create", folder, error);
}

void Rename(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Fail("write", to, error);
}

// The old content becomes the last good copy by a second name for it, so that the file itself is never
// missing. Where the file system has no second names, the old file is moved instead, and a read that finds
// the file missing takes the copy. The save matters more than the copy, so a copy that cannot be kept does
// not stop it.
void KeepAsLastCopy(const Path& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(fs::symlink_status(path, ignored))) return;
    const Path last = LastCopyOf(path);
    // Anything else in the copy's place is damage, and would refuse the copy.
    if (!fs::is_regular_file(fs::symlink_status(last, ignored))) fs::remove_all(last, ignored);
    const Path linked = Path(last) += ".partial";
    unlink(linked.c_str());
    if (link(path.c_str(), linked.c_str()) == 0) {
        if (rename(linked.c_str(), last.c_str()) != 0) unlink(linked.c_str());
        return;
    }
    fs::rename(path, last, ignored);
}

// The new content goes to a file beside the old one, and takes its place only once it is on the disk.
void WriteWhole(const Path& path, std::string_view bytes) {
    CreateFolders(path.parent_path());
    const Path partial = Path(path) += ".partial";
    try {
        OutputFile file(partial, O_TRUNC);
        file.Write(bytes);
        file.Sync();
        KeepAsLastCopy(path);
        Rename(partial, path);
    } catch (const FileError&) {
        unlink(partial.c_str());
        throw;
    }
}

template <class Iterator>
std::vector<Path> SortedEntries(const Path& folder) {
    std::vector<Path> paths;
    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        paths.push_back(entry->path());
    }
    std::ranges::sort(paths);
    return paths;
}

// Whether a file lies at the path or below it.
bool IsWithin(const Path& path, const Path& file) {
    return std::mismatch(path.begin(), path.end(), file.begin(), file.end()).first == path.end();
}

}  // namespace

// Makes the writes one after the other, in the order they came. The one at the front stays there until it is
// on the disk, so that a read finds its bytes meanwhile and nothing behind it overtakes it.
class Files::Writer {
public:
    Writer() : thread([this](std::stop_token stop) { Run(stop); }) {}

    // A write that waits behind the last one to the same file, and is not yet begun, takes its place: the
    // disk then skips a state that nothing depends on.
    void Add(const Path& path, std::string bytes, Failed failed) {
        {
            const std::scoped_lock lock(mutex);
            const bool canMerge =
                !jobs.empty() && jobs.back().path == path && !(isWriting && jobs.size() == 1);
            if (canMerge) {
                jobs.back().bytes = std::move(bytes);
                if (failed) jobs.back().failed = std::move(failed);
            } else {
                jobs.push_back({path, std::move(bytes), std::move(failed)});
            }
            isHeld = false;
        }
        changed.notify_all();
    }

    // Adds the write only when another to the same file waits.
    bool AddBehind(const Path& path, std::string_view bytes) {
        if (!Pending(path)) return false;
        Add(path, std::string(bytes), nullptr);
        return true;
    }

    // Returns once no write to the path, or to a file below it, waits, or once the writes are held up.
    void Await(const std::optional<Path>& path) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] {
            return isHeld || std::ranges::none_of(
                                 jobs, [&](const Job& job) { return !path || IsWithin(*path, job.path); });
        });
    }

    // The bytes of the last write to the file that is still waiting.
    std::optional<std::string> Pending(const Path& path) const {
        const std::scoped_lock lock(mutex);
        const auto last = std::ranges::find(jobs.rbegin(), jobs.rend(), path, &Job::path);
        return last == jobs.rend() ? std::nullopt : std::optional(last->bytes);
    }

    bool HasPendingBelow(const Path& folder) const {
        const std::scoped_lock lock(mutex);
        return std::ranges::any_of(jobs, [&](const Job& job) { return IsWithin(folder, job.path); });
    }

    // Forgets the writes to a file or below a folder that is about to be removed, but for one being made.
    void Drop(const Path& path) {
        {
            const std::scoped_lock lock(mutex);
            const auto concerns = [&](const Job& job) { return IsWithin(path, job.path); };
            const bool dropsFront = !isWriting && !jobs.empty() && concerns(jobs.front());
            jobs.erase(std::remove_if(jobs.begin() + (isWriting ? 1 : 0), jobs.end(), concerns), jobs.end());
            if (dropsFront) {
                isHeld = false;
                holdUp.reset();
            }
        }
        changed.notify_all();
    }

    std::optional<FileError> HoldUp() const {
        const std::scoped_lock lock(mutex);
        return holdUp;
    }

    // Tries once more at once, and returns when that try is over.
    std::optional<FileError> Retry() {
        std::unique_lock lock(mutex);
        isHeld = false;
        changed.notify_all();
        changed.wait(lock, [&] { return isHeld || jobs.empty(); });
        return holdUp;
    }

    // The callbacks of the writes that failed since the last call, with their errors.
    std::vector<std::pair<Failed, std::string>> TakeFailures() {
        const std::scoped_lock lock(mutex);
        return std::exchange(failures, {});
    }

private:
    struct Job {
        Path path;
        std::string bytes;
        Failed failed;
        bool hasFailed = false;
    };

    // Once asked to stop, it still makes what it was given, unless the disk refuses it.
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        for (;;) {
            const bool isReady =
                changed.wait_for(lock, stop, RetryInterval, [this] { return !jobs.empty() && !isHeld; });
            if (jobs.empty()) {
                if (stop.stop_requested()) return;
                continue;
            }
            if (!isReady) {
                if (stop.stop_requested()) return;
                isHeld = false;  // Time for the next try.
            }
            WriteFront(lock);
        }
    }

    void WriteFront(std::unique_lock<std::mutex>& lock) {
        isWriting = true;
        const Path path = jobs.front().path;
        const std::string bytes = jobs.front().bytes;
        lock.unlock();
        std::optional<FileError> error;
        try {
            WriteWhole(path, bytes);
        } catch (const FileError& failure) {
            error = failure;
        }
        lock.lock();
        isWriting = false;
        holdUp = error;
        isHeld = error.has_value();
        Job& job = jobs.front();
        if (!error) {
            jobs.pop_front();
        } else if (!std::exchange(job.hasFailed, true) && job.failed) {
            failures.emplace_back(job.failed, error->what());
        }
        changed.notify_all();
    }

    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> jobs;  // The front one is being written, or failed last.
    bool isWriting = false;
    bool isHeld = false;  // The front one failed, and waits for the next try.
    std::optional<FileError> holdUp;
    std::vector<std::pair<Failed, std::string>> failures;
    std::jthread thread;  // Last, so that it starts after the rest and stops before it goes.
};

Folders Folders::Locate(const std::optional<Path>& dataDir) {
    std::error_code ignored;
    const Path program = fs::read_symlink("/proc/self/exe", ignored);
    const Path shipped = program.parent_path().parent_path() / "share" / AppFolder;
    if (dataDir) return {shipped, fs::absolute(*dataDir), fs::absolute(*dataDir) / "cache"};
    return {shipped, XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CACHE_HOME", ".cache")};
}

Files::Files(Folders folders) : folders(std::move(folders)) {}

Files::~Files() = default;

Files::Writer& Files::Background() {
    if (!writer) writer = std::make_unique<Writer>();
    return *writer;
}

void Files::WriteSoon(const Path& path, std::string bytes, Failed failed) {
    Background().Add(path, std::move(bytes), std::move(failed));
}

std::optional<FileError> Files::Unsaved() const {
    return writer ? writer->HoldUp() : std::nullopt;
}

void Files::Flush() const {
    if (writer) writer->Await(std::nullopt);
}

std::optional<FileError> Files::Finish() {
    return writer ? writer->Retry() : std::nullopt;
}

void Files::AwaitWritesTo(const Path& path) const {
    if (writer) writer->Await(path);
}

void Files::Poll() {
    if (!writer) return;
    for (auto& [failed, error] : writer->TakeFailures()) failed(error);
}

KeptContent Files::ReadKept(const Path& path, uintmax_t maxBytes,
                            const std::function<bool(std::string_view bytes)>& isGood) {
    KeptContent found;
    const auto take = [&](const Path& file) {
        std::optional<std::string> bytes = Read(file, maxBytes);
        if (bytes && isGood(*bytes)) {
            found.bytes = std::move(bytes);
            return true;
        }
        if (!bytes && !Exists(file)) return false;
        std::error_code sizeError;
        const uintmax_t size = fs::file_size(file, sizeError);
        const std::string why = bytes ? "its content is damaged"
                                : sizeError || size <= maxBytes
                                    ? "it cannot be read"
                                    : fmt::format("it has {} bytes, more than {}", size, maxBytes);
        try {
            SetAside(file);
            found.damage.push_back(fmt::format("The file {} is set aside: {}", file.string(), why));
        } catch (const FileError& error) {
            found.damage.push_back(
                fmt::format("The file {} is kept, though {}: {}", file.string(), why, error.what()));
        }
        return false;
    };
    if (take(path)) return found;
    const bool isMissing = found.damage.empty();
    if (take(LastCopyOf(path))) {
        found.damage.push_back(fmt::format("The file {} is {}, and its last good copy is read instead",
                                           path.string(), isMissing ? "missing" : "damaged"));
    } else if (!found.damage.empty()) {
        found.damage.push_back(fmt::format("The file {} has no good copy left", path.string()));
    }
    return found;
}

// A file still waiting to be written is read from its bytes, so that the reader need not wait for the disk.
std::optional<std::string> Files::Read(const Path& path, uintmax_t maxBytes) const {
    if (std::optional<std::string> pending = writer ? writer->Pending(path) : std::nullopt) {
        if (pending->size() > maxBytes) return std::nullopt;
        return pending;
    }
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error || size > maxBytes) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool Files::Exists(const Path& path) const {
    if (writer && writer->HasPendingBelow(path)) return true;
    std::error_code ignored;
    return fs::exists(path, ignored);
}

uintmax_t Files::Size(const Path& path) const {
    if (const std::optional<std::string> pending = writer ? writer->Pending(path) : std::nullopt)
        return pending->size();
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

std::vector<Path> Files::List(const Path& folder) const {
    AwaitWritesTo(folder);
    return SortedEntries<fs::directory_iterator>(folder);
}

std::vector<Path> Files::ListFilesBelow(const Path& folder) const {
    AwaitWritesTo(folder);
    std::vector<Path> paths = SortedEntries<fs::recursive_directory_iterator>(folder);
    std::erase_if(paths, [](const Path& path) { return fs::is_directory(path); });
    return paths;
}

// One failed write to another file holds up only those left to the background. One to the same file goes
// behind it, as the older bytes would otherwise come back over these.
void Files::Write(const Path& path, std::string_view bytes) {
    AwaitWritesTo(path);
    if (writer && writer->AddBehind(path, bytes)) {
        if (const std::optional<FileError> holdUp = writer->HoldUp())
            throw FileError(holdUp->what(), holdUp->cause);
        return;
    }
    try {
        WriteWhole(path, bytes);
    } catch (const FileError&) {
        Background().Add(path, std::string(bytes), nullptr);
        throw;
    }
}

void Files::Append(const Path& path, std::string_view bytes) {
    AwaitWritesTo(path);
    CreateFolders(path.parent_path());
    OutputFile(path, O_APPEND).Write(bytes);
}

void Files::Move(const Path& from, const Path& to) {
    AwaitWritesTo(from);
    AwaitWritesTo(to);
    Rename(from, to);
}

void Files::SetAside(const Path& path) {
    // Only the latest damage is kept for a look, and a folder there would refuse the move.
    const Path aside = path.string() + ".unreadable";
    Remove(aside);
    Move(path, aside);
}

void Files::CreateFolder(const Path& folder) {
    CreateFolders(folder);
}

// What still waits to be written there would only come back.
void Files::Remove(const Path& path) {
    if (writer) writer->Drop(path);
    AwaitWritesTo(path);
    if (writer) writer->Drop(path);
    for (const Path& gone : {path, LastCopyOf(path)}) {
        std::error_code error;
        fs::remove_all(gone, error);
        if (error) Fail("remove", gone, error);
    }
}

Path LastCopyOf(const Path& path) {
    return Path(path) += ".last";
}

WriteFault WriteFaultOf(const FileError& error) {
    switch (error.cause.category() == std::generic_category() ? error.cause.value() : 0) {
        case ENOSPC:
        case EDQUOT: return WriteFault::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return WriteFault::NotAllowed;
        case EIO: return WriteFault::DeviceFault;
        default: return WriteFault::Other;
    }
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::string_view forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == name.npos;
}

}  // namespace solvanta::platform
