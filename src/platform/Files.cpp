#include "platform/Files.h"

#include "platform/BackgroundWriter.h"
#include "platform/SaveWriter.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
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
void WriteFileWhole(const Path& path, std::string_view bytes) {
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

}  // namespace

Folders Folders::Locate(const std::optional<Path>& dataDir) {
    std::error_code ignored;
    const Path program = fs::read_symlink("/proc/self/exe", ignored);
    const Path shipped = program.parent_path().parent_path() / "share" / AppFolder;
    if (dataDir) return {shipped, fs::absolute(*dataDir), fs::absolute(*dataDir) / "cache"};
    return {shipped, XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CACHE_HOME", ".cache")};
}

Files::Files(Folders folders) : folders(std::move(folders)) {}

Files::~Files() {
    StopBackground();
}

SaveWriter& Files::Saves() {
    if (!saves) {
        saves = std::make_unique<SaveWriter>(
            [this](const Path& path, std::string_view bytes) { Save(path, bytes); });
    }
    return *saves;
}

BackgroundWriter& Files::Spares() {
    if (!spares) {
        spares = std::make_unique<BackgroundWriter>([this](const Change& change) {
            if (change.kind == Change::Kind::Append) return AppendNow(change.path, change.bytes);
            WriteWhole(change.path, change.bytes);
        });
    }
    return *spares;
}

void Files::WriteSoon(const Path& path, std::string bytes, Failed failed, Keeping keeping,
                      std::vector<Path> after) {
    if (keeping == Keeping::Spare) {
        if (IsLeftOut(path)) return;
        return Spares().Add({path, std::move(bytes), Change::Kind::Whole, std::move(failed)});
    }
    Saves().Add({{{path, std::move(bytes)}}, std::move(after), std::move(failed)});
}

void Files::WriteTogetherSoon(std::vector<std::pair<Path, std::string>> files, Failed failed,
                              std::vector<Path> after) {
    Saves().Add({std::move(files), std::move(after), std::move(failed)});
}

bool Files::IsLeftOut(const Path& path) const {
    return isTemporaryOff && IsWithin(folders.temporary, path);
}

void Files::AppendSoon(const Path& path, std::string bytes, Failed failed) {
    if (IsLeftOut(path)) return;
    Spares().Add({path, std::move(bytes), Change::Kind::Append, std::move(failed)});
}

std::optional<FileError> Files::Unsaved() const {
    return saves ? saves->HoldUp() : std::nullopt;
}

void Files::Flush() const {
    if (saves) saves->Await(std::nullopt);
    if (spares) spares->Await(std::nullopt);
}

// Spare files are each tried once, and the saves once more.
std::optional<FileError> Files::Finish() {
    if (spares) spares->Stop();
    const std::optional<FileError> unsaved = saves ? saves->Retry() : std::nullopt;
    StopBackground();
    return unsaved;
}

void Files::StopBackground() {
    if (spares) spares->Stop();
    if (saves) saves->Stop();
}

void Files::AwaitWritesTo(const Path& path) const {
    if (saves) saves->Await(path);
    if (spares) spares->Await(path);
}

void Files::Poll() {
    std::vector<std::pair<Failed, std::string>> failures;
    if (saves) failures = saves->TakeFailures();
    if (spares) std::ranges::move(spares->TakeFailures(), std::back_inserter(failures));
    for (auto& [failed, error] : failures) failed(error);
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
    std::optional<std::string> pending = saves ? saves->Pending(path) : std::nullopt;
    if (!pending && spares) {
        pending = spares->Pending(path);
        if (!pending && spares->PendingAppends(path) > 0) spares->Await(path);
    }
    if (pending) return pending->size() > maxBytes ? std::nullopt : std::move(pending);
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error || size > maxBytes) return std::nullopt;
    const fs::file_time_type time = fs::last_write_time(path, error);
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    // A save of what was read is then no change, unless the file changed while it was read.
    if (IsWithin(folders.persistent, path)) {
        const std::optional<Written> read = WrittenOf(path, bytes);
        if (read && read->time == time && read->size == size) NoteOnDisk(path, bytes);
    }
    return bytes;
}

bool Files::Exists(const Path& path) const {
    if ((saves && saves->HasPendingBelow(path)) || (spares && spares->HasPendingBelow(path))) return true;
    std::error_code ignored;
    return fs::exists(path, ignored);
}

uintmax_t Files::Size(const Path& path) const {
    if (saves) {
        if (const std::optional<std::string> pending = saves->Pending(path)) return pending->size();
    }
    uintmax_t appended = 0;
    if (spares) {
        if (const std::optional<std::string> pending = spares->Pending(path)) return pending->size();
        appended = spares->PendingAppends(path);
    }
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    return (error ? 0 : size) + appended;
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

// A save that waits for the same file goes behind it, as the older bytes would otherwise come back over
// these; so does one after a file whose save waits, as it depends on that one.
void Files::Write(const Path& path, std::string_view bytes, Keeping keeping, const std::vector<Path>& after) {
    AwaitWritesTo(path);
    if (keeping == Keeping::Spare) return WriteWhole(path, bytes);
    if (saves && saves->AddBehind(path, bytes, after)) {
        saves->Await(path);
        if (!saves->HasPendingBelow(path)) return;
        const FileError holdUp = saves->HoldUp().value_or(FileError("Cannot write " + path.string()));
        throw FileError(holdUp.what(), holdUp.cause);
    }
    try {
        Save(path, bytes);
    } catch (const FileError&) {
        Saves().Add({{{path, std::string(bytes)}}, after, nullptr});
        throw;
    }
}

// A refused save of the bytes that the file holds already loses nothing. Where the disk takes it, it is made
// all the same, so that the last good copy follows.
void Files::Save(const Path& path, std::string_view bytes) {
    try {
        WriteWhole(path, bytes);
    } catch (const FileError&) {
        if (IsOnDisk(path, bytes)) return;
        if (!SetAsideWhatStandsIn(path)) throw;
        WriteWhole(path, bytes);
    }
    NoteOnDisk(path, bytes);
}

std::optional<Files::Written> Files::WrittenOf(const Path& path, std::string_view bytes) {
    std::error_code error;
    const std::filesystem::file_time_type time = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    const uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    return Written{std::hash<std::string_view>()(bytes), size, time};
}

bool Files::IsOnDisk(const Path& path, std::string_view bytes) const {
    {
        const std::scoped_lock lock(onDiskMutex);
        if (!onDisk.contains(path.string())) return false;
    }
    const std::optional<Written> now = WrittenOf(path, bytes);
    {
        const std::scoped_lock lock(onDiskMutex);
        const auto known = onDisk.find(path.string());
        if (!now || known == onDisk.end() || known->second != *now) return false;
    }
    // A change that puts the time back, as a copy that keeps times does, leaves the size and time alike, so
    // only the bytes can tell. They are read only when a save is refused.
    std::string held(bytes.size(), '\0');
    std::ifstream file(path, std::ios::binary);
    return file.read(held.data(), static_cast<std::streamsize>(held.size())) &&
           file.peek() == std::ifstream::traits_type::eof() && held == bytes;
}

// Nothing forgets what was there, as after a move or a removal.
void Files::NoteOnDisk(const Path& path, std::optional<std::string_view> bytes) const {
    const std::optional<Written> written = bytes ? WrittenOf(path, *bytes) : std::nullopt;
    const std::scoped_lock lock(onDiskMutex);
    std::erase_if(onDisk, [&](const auto& known) { return IsWithin(path, Path(known.first)); });
    if (written) onDisk.insert_or_assign(path.string(), *written);
}

// A folder where the file belongs, or a file where one of its folders belongs, refuses every save for good.
bool Files::SetAsideWhatStandsIn(const Path& path) {
    const auto isInOurFolders = [this](const Path& place) {
        return std::ranges::any_of(std::array{folders.persistent, folders.temporary},
                                   [&](const Path& folder) {
                                       return !folder.empty() && place != folder && IsWithin(folder, place);
                                   });
    };
    std::error_code ignored;
    const auto setAside = [&](const Path& place) {
        NoteOnDisk(place, std::nullopt);
        const Path aside = Path(place) += ".unreadable";
        fs::remove_all(aside, ignored);
        fs::rename(place, aside, ignored);
        return !ignored;
    };
    for (const Path& leaf : {Path(path) += ".partial", path}) {
        if (fs::is_directory(fs::symlink_status(leaf, ignored))) return setAside(leaf);
    }
    for (Path place = path.parent_path(); isInOurFolders(place) && place != place.parent_path();
         place = place.parent_path()) {
        const fs::file_status status = fs::symlink_status(place, ignored);
        if (fs::exists(status) && !fs::is_directory(status)) return setAside(place);
    }
    return false;
}

void Files::Append(const Path& path, std::string_view bytes) {
    AwaitWritesTo(path);
    AppendNow(path, bytes);
}

void Files::AppendBeforeTheEnd(const Path& path, std::string_view bytes) noexcept {
    try {
        CreateFolders(path.parent_path());
        OutputFile file(path, O_APPEND);
        file.Write(bytes);
        file.Sync();
    } catch (...) {
        // The process ends with or without these bytes.
    }
}

void Files::WriteWhole(const Path& path, std::string_view bytes) {
    WriteFileWhole(path, bytes);
}

void Files::AppendNow(const Path& path, std::string_view bytes) {
    CreateFolders(path.parent_path());
    OutputFile(path, O_APPEND).Write(bytes);
}

void Files::Move(const Path& from, const Path& to) {
    AwaitWritesTo(from);
    AwaitWritesTo(to);
    NoteOnDisk(from, std::nullopt);
    NoteOnDisk(to, std::nullopt);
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
    const auto drop = [&] {
        if (saves) saves->Drop(path);
        if (spares) spares->Drop(path);
    };
    drop();
    AwaitWritesTo(path);
    drop();
    NoteOnDisk(path, std::nullopt);
    for (const Path& gone : {path, LastCopyOf(path)}) {
        std::error_code error;
        fs::remove_all(gone, error);
        if (error) Fail("remove", gone, error);
    }
}

bool IsWithin(const Path& path, const Path& file) {
    return std::mismatch(path.begin(), path.end(), file.begin(), file.end()).first == path.end();
}

std::string FreeSuffix(const std::vector<Path>& names) {
    for (int number = 1;; ++number) {
        const std::string suffix = number == 1 ? "" : fmt::format(".{}", number);
        std::error_code ignored;
        const auto isTaken = [&](const Path& name) {
            return fs::symlink_status(Path(name) += suffix, ignored).type() != fs::file_type::not_found;
        };
        if (std::ranges::none_of(names, isTaken)) return suffix;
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
