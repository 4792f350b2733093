// Makes the saves on a thread of its own, each file waiting only for the saves that it depends on.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Files.h"

namespace solvanta::platform {

// One save handed over: files written one after the other, as one, and the files whose earlier saves must be
// on the disk before it.
struct SaveChange {
    std::vector<std::pair<Path, std::string>> files;
    std::vector<Path> after;
    Files::Failed failed;
};

// A save that the disk refuses is kept and tried again, alone: it holds up only the saves that name it in
// `after`, and while it waits it holds only the newest bytes of each of its files, however often they change.
class SaveWriter {
public:
    // Writes one file at once, or throws FileError.
    using Make = std::function<void(const Path& path, std::string_view bytes)>;

    explicit SaveWriter(Make make);
    // Makes what is ready, then stops.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // A change that shares a file with a waiting one takes the place of those bytes. Every refused save is
    // then tried again too, as a disk that takes one may take them all.
    void Add(SaveChange change);
    // Whether the file, or one that it depends on, waits; the bytes are then added to wait with it.
    bool AddBehind(const Path& path, std::string_view bytes, const std::vector<Path>& after);

    // Returns once no save to the path, or to a file below it, waits, or once each that waits is refused or
    // held up by a refused one.
    void Await(const std::optional<Path>& path);

    // The waiting bytes of the file.
    std::optional<std::string> Pending(const Path& path) const;
    bool HasPendingBelow(const Path& folder) const;

    // Forgets the saves to a file or below a folder that is about to be removed, but for one being made.
    void Drop(const Path& path);

    // Why the oldest save that waits cannot be made; nothing while none is refused.
    std::optional<FileError> HoldUp() const;
    // Tries each waiting save once more at once, and returns when each has been tried or is held up.
    std::optional<FileError> Retry();
    // Returns once what is ready is made, and no more is tried until the next save comes.
    void Stop();

    // The callbacks of the saves that were refused for the first time since the last call, with their errors.
    std::vector<std::pair<Files::Failed, std::string>> TakeFailures();

private:
    // Newer bytes take the place of those that wait rather than change them, so a save being made holds its
    // own.
    using Bytes = std::shared_ptr<const std::string>;

    struct Waiting {
        std::vector<std::pair<Path, Bytes>> files;
        std::vector<Path> after;
        Files::Failed failed;
        uint64_t first = 0;  // The oldest handover whose bytes are not yet on the disk.
        uint64_t last = 0;   // The newest, whose bytes wait.
        bool isMaking = false;
        bool isDue = true;        // To be tried; false once refused, until the next try.
        bool hasFailed = false;   // Its first refusal is reported; the later ones are not.
        bool hasCarried = false;  // Older bytes joined it while it was being made.
        std::optional<FileError> refusal;
    };

    void Start();
    void Run(const std::stop_token& stop);
    void MakeOne(std::unique_lock<std::mutex>& lock, Waiting& save);
    // The one waiting save that holds the files of the change, made of every save that holds one of them.
    Waiting* Gather(const SaveChange& change);
    Waiting* Find(const Path& path);
    const Waiting* Find(const Path& path) const;
    // A waiting save to a file that this one depends on, handed over before this one's bytes.
    const Waiting* Blocker(const Waiting& save) const;
    // Refused and not yet due, or behind one that is.
    bool IsStuck(const Waiting& save, size_t depth = 0) const;
    Waiting* NextReady();
    bool IsSettled() const;

    const Make make;
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::list<Waiting> waiting;  // A list, so that the one being made stays where it is.
    uint64_t handovers = 0;
    std::vector<std::pair<Files::Failed, std::string>> failures;
    std::jthread thread;  // Last, so that it stops before the rest goes.
};

}  // namespace solvanta::platform
