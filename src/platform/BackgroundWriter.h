// Makes changes to spare files on a thread of its own, so that play never waits for the disk.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Files.h"

namespace solvanta::platform {

// One change left to the background: the whole of a file, or bytes added to its end.
struct Change {
    enum class Kind { Whole, Append };

    Path path;
    std::string bytes;
    Kind kind = Kind::Whole;
    Files::Failed failed;
};

// Makes the changes one after the other, in the order they came. A change that fails is dropped and
// reported, and holds up nothing, as what it held can be made or downloaded again.
class BackgroundWriter {
public:
    // Makes a change at once, or throws FileError.
    using Make = std::function<void(const Change& change)>;

    explicit BackgroundWriter(Make make);
    // Makes what is ready, then stops.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Add(Change change);

    // Returns once no change to the path, or to a file below it, waits.
    void Await(const std::optional<Path>& path);

    // The bytes of the last whole write to the file that is still waiting, when nothing is to be added to
    // them.
    std::optional<std::string> Pending(const Path& path) const;
    // How many bytes wait to be added to the file.
    uintmax_t PendingAppends(const Path& path) const;
    bool HasPendingBelow(const Path& folder) const;

    // Forgets the changes to a file or below a folder that is about to be removed, but for one being made.
    void Drop(const Path& path);

    // Returns once what is ready is made, and no more is tried until the next change comes.
    void Stop();

    // The callbacks of the changes that failed since the last call, with their errors.
    std::vector<std::pair<Files::Failed, std::string>> TakeFailures();

private:
    void Start();
    void Run(const std::stop_token& stop);
    void MakeFront(std::unique_lock<std::mutex>& lock);
    // A change to the same file that waits, not yet begun, which a new one may be merged into.
    Change* MergeableWith(const Change& change);

    const Make make;
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Change> changes;  // The front one may be being made.
    bool isMaking = false;
    std::vector<std::pair<Files::Failed, std::string>> failures;
    std::jthread thread;  // Last, so that it stops before the rest goes.
};

}  // namespace solvanta::platform
