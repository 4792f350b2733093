// The game's folders and whole-file access to them. Every write that the game makes goes through here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Service.h"

namespace solvanta::platform {

using Path = std::filesystem::path;

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Folders {
    Path shipped;     // Read-only files that came with the game.
    Path persistent;  // Saves.
    Path temporary;   // Caches and logs.

    // The XDG folders, or everything below dataDir when one is given.
    static Folders Locate(const std::optional<Path>& dataDir);
};

// What a read of a file with a last good copy found: its content, and what was damaged on the way.
struct KeptContent {
    std::optional<std::string> bytes;  // Nothing when neither the file nor its last good copy will do.
    std::vector<std::string>
        damage;  // Sentences for the log, on what was set aside and what was read instead.
};

// Operations that change something throw FileError. They are virtual so that tests can fail them.
//
// Writes may also be left to a thread of its own, so that play never waits for the disk. An operation on a
// file first waits for the writes to it that were handed over before, so that they keep their order.
class Files : public Service {
public:
    using Failed = std::function<void(const std::string& error)>;

    explicit Files(Folders folders);
    // Makes the writes that still wait.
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
    uintmax_t Size(const Path& path) const;

    // The entries of a folder, sorted; none for a missing folder.
    std::vector<Path> List(const Path& folder) const;
    std::vector<Path> ListFilesBelow(const Path& folder) const;

    // Leaves either the old content or the new one, whatever happens, and keeps the old one as the last good
    // copy. Creates missing folders.
    virtual void Write(const Path& path, std::string_view bytes);

    // The same in the background. A failure is reported to `failed` at a later poll.
    virtual void WriteSoon(const Path& path, std::string bytes, Failed failed);

    // Returns once the writes handed over so far have been made.
    void Flush() const;
    void Poll() override;
    virtual void Append(const Path& path, std::string_view bytes);
    virtual void Move(const Path& from, const Path& to);
    // Moves a file that cannot be read to its name plus ".unreadable": kept for a look at what went wrong,
    // and out of the way of the next save.
    void SetAside(const Path& path);
    virtual void CreateFolder(const Path& folder);

    // Removes a file, with its last good copy, or a folder with its content; a missing one is no error.
    virtual void Remove(const Path& path);

private:
    class Writer;

    void AwaitWritesTo(const Path& path) const;

    Folders folders;
    std::unique_ptr<Writer> writer;  // Made with the first write that is left to it.
};

// Where a file that is written whole keeps its previous content.
Path LastCopyOf(const Path& path);

// Whether a name from outside can be joined to a folder without leading out of it.
bool IsPlainFileName(std::string_view name);

}  // namespace solvanta::platform
