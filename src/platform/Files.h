// The game's folders and whole-file access to them. Every write that the game makes goes through here.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Service.h"

namespace solvanta::platform {

class BackgroundWriter;
class SaveWriter;

using Path = std::filesystem::path;

struct FileError : std::runtime_error {
    explicit FileError(const std::string& message, std::error_code cause = {})
        : std::runtime_error(message), cause(cause) {}

    std::error_code cause;  // What the system said, when it was the system that refused.
};

// What kind of trouble a refused change is, for words that tell the player what may help.
enum class WriteFault { DiskFull, NotAllowed, DeviceFault, Other };
WriteFault WriteFaultOf(const FileError& error);

struct Folders {
    Path shipped;     // Read-only files that came with the game.
    Path persistent;  // Saves.
    Path temporary;   // Caches and logs.

    // The XDG folders, or everything below dataDir when one is given.
    static Folders Locate(const std::optional<Path>& dataDir);
};

// How a file that is written in the background stands to the others.
enum class Keeping {
    // Progress: kept until it can be written, and tried again on its own. It waits only for the saves that it
    // names as depending on.
    Save,
    // What can be made or downloaded again: written on its own, and dropped when it cannot be.
    Spare,
};

// What a read of a file with a last good copy found: its content, and what was damaged on the way.
struct KeptContent {
    std::optional<std::string> bytes;  // Nothing when neither the file nor its last good copy will do.
    // Sentences for the log, on what was set aside and what was read instead.
    std::vector<std::string> damage;
};

// Operations that change something throw FileError. They are virtual so that tests can fail them.
//
// Writes may also be left to threads of their own, so that play never waits for the disk. A save that fails
// is kept, with only its newest bytes, and tried again; it holds up only the saves that name it in `after`,
// which wait for the saves to those files handed over before them. Spare files hold up no save. A read
// answers from a write that is still waiting; an operation that changes a file first waits for the writes
// to it. A save of the bytes that this run last wrote to the file, or read from it, is no change: when the
// disk refuses it, nothing is lost.
class Files : public Service {
public:
    using Failed = std::function<void(const std::string& error)>;

    // How long the disk is left alone after a save failed, before it is tried again.
    static constexpr std::chrono::seconds RetryInterval{3};

    explicit Files(Folders folders);
    // Makes the writes that still wait, or tries each once more.
    ~Files() override;

    const Path& Shipped() const { return folders.shipped; }
    const Path& Persistent() const { return folders.persistent; }
    const Path& Temporary() const { return folders.temporary; }

    // Nothing when the file is missing, cannot be read, or is longer than maxBytes.
    std::optional<std::string> Read(const Path& path, uintmax_t maxBytes = UINTMAX_MAX) const;
    // The file if isGood takes it, or else its last good copy. Whatever is damaged (unreadable, longer than
    // maxBytes, refused, a folder in its place) is set aside, so that the next save cannot bury it.
    KeptContent ReadKept(const Path& path, uintmax_t maxBytes,
                         const std::function<bool(std::string_view bytes)>& isGood);
    bool Exists(const Path& path) const;
    // With the bytes that still wait to be added to it.
    uintmax_t Size(const Path& path) const;

    // The entries of a folder, sorted; none for a missing folder.
    std::vector<Path> List(const Path& folder) const;
    std::vector<Path> ListFilesBelow(const Path& folder) const;

    // Returns once the bytes are on the disk, or throws. It leaves either the old content or the new one,
    // whatever happens, and keeps the old one as the last good copy. Creates missing folders. Whatever stands
    // in a save's place is set aside. A save that fails is also left to the background to be tried again, as
    // is one to a file whose earlier save waits there, or one after a file whose save waits there; a spare
    // file that fails is only thrown.
    void Write(const Path& path, std::string_view bytes, Keeping keeping = Keeping::Save,
               const std::vector<Path>& after = {});

    // The same in the background. Saves report their first failure to `failed` at a later poll, and are then
    // tried again every RetryInterval and with every later save until they succeed. A spare file that cannot
    // be written is reported there and forgotten.
    void WriteSoon(const Path& path, std::string bytes, Failed failed, Keeping keeping = Keeping::Save,
                   std::vector<Path> after = {});
    // Saves that must stay in step, written one after the other and tried again together.
    void WriteTogetherSoon(std::vector<std::pair<Path, std::string>> files, Failed failed,
                           std::vector<Path> after = {});
    // Adds to the end of a spare file in the background, after the bytes added before; a failure is reported
    // to `failed` at a later poll, and those bytes are forgotten.
    void AppendSoon(const Path& path, std::string bytes, Failed failed);

    // For a run whose temporary folder takes no writes: the caches and the log written in the background are
    // left out from then on, as they can be made again, rather than tried and refused one by one.
    void TurnOffTemporary() { isTemporaryOff = true; }
    bool IsTemporaryOff() const { return isTemporaryOff; }

    // Why the saves that wait cannot be made; nothing while they can.
    std::optional<FileError> Unsaved() const;

    // Returns once the writes handed over so far have been made, or are held up by a refusal.
    void Flush() const;
    // Tries what waits once more and returns why it is still not all on the disk: nothing once it is. Nothing
    // more is tried in the background after it, until the next write.
    virtual std::optional<FileError> Finish();
    void Poll() override;
    // At once.
    void Append(const Path& path, std::string_view bytes);
    // At once as well, but ahead of whatever waits for the file in the background: the last words of a
    // process that ends right after. It waits for nothing and takes no lock, so that a crash on the writers'
    // own thread, or while they are busy, cannot hold it up; and it never throws, as nobody is left to tell.
    void AppendBeforeTheEnd(const Path& path, std::string_view bytes) noexcept;
    virtual void Move(const Path& from, const Path& to);
    // Moves a file that cannot be read to its name plus ".unreadable": kept for a look at what went wrong,
    // and out of the way of the next save.
    void SetAside(const Path& path);
    virtual void CreateFolder(const Path& folder);

    // Removes a file, with its last good copy, or a folder with its content; a missing one is no error.
    virtual void Remove(const Path& path);

protected:
    // Every whole write, at once or in the background, is made by this, and every append by the next.
    virtual void WriteWhole(const Path& path, std::string_view bytes);
    virtual void AppendNow(const Path& path, std::string_view bytes);
    // Makes what is ready and then tries nothing more. A class that overrides the two above calls this as it
    // goes, so that the background never reaches it half destroyed.
    void StopBackground();

private:
    void AwaitWritesTo(const Path& path) const;
    SaveWriter& Saves();
    BackgroundWriter& Spares();
    // A save that finds something else in its place sets that aside and is made once more.
    void Save(const Path& path, std::string_view bytes);
    // Whether something stood in the way (a folder where the file or its partial copy goes, or a file where
    // one of its folders goes), and is now set aside.
    bool SetAsideWhatStandsIn(const Path& path);
    bool IsOnDisk(const Path& path, std::string_view bytes) const;
    void NoteOnDisk(const Path& path, std::optional<std::string_view> bytes) const;

    bool IsLeftOut(const Path& path) const;

    Folders folders;
    std::atomic<bool> isTemporaryOff = false;
    // Made with the first write that is left to them.
    std::unique_ptr<SaveWriter> saves;
    std::unique_ptr<BackgroundWriter> spares;
    // What this run last wrote to each save or read from it: its hash, and the file that held it, so that a
    // file changed since by someone else is written again.
    struct Written {
        size_t hash = 0;
        uintmax_t size = 0;
        std::filesystem::file_time_type time;
        bool operator==(const Written&) const = default;
    };
    static std::optional<Written> WrittenOf(const Path& path, std::string_view bytes);
    mutable std::mutex onDiskMutex;
    mutable std::unordered_map<std::string, Written> onDisk;
};

// Where a file that is written whole keeps its previous content.
Path LastCopyOf(const Path& path);

// The first of "", ".2", ".3" and on that, added to each of the names, names nothing yet: so a set of files
// that is put aside for good never takes the place of one put there before.
std::string FreeSuffix(const std::vector<Path>& names);

// Whether a file lies at the path or below it.
bool IsWithin(const Path& path, const Path& file);

// Whether a name from outside can be joined to a folder without leading out of it.
bool IsPlainFileName(std::string_view name);

}  // namespace solvanta::platform
