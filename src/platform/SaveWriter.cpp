/*
 * Queues file writes and makes them on one background thread, each save after those it has to
 * follow. Add merges a change into a save that already holds one of its files, or queues a new
 * one; Run picks ready saves, and MakeOne writes them with the mutex released. A save that the
 * disk refuses stays queued for another try and holds back those behind it. A counter of handovers
 * dates each save through first and last. The mutex guards the queue, and changed wakes the thread
 * as well as callers waiting in Await and Retry.
 */
#include "platform/SaveWriter.h"

#include <algorithm>

namespace solvanta::platform {
namespace {

template <class Save>
auto FileOf(Save& save, const Path& path) {
    return std::ranges::find(save.files, path, [](const auto& file) -> const Path& { return file.first; });
}

}  // namespace

SaveWriter::SaveWriter(Make make) : make(std::move(make)) {}

SaveWriter::~SaveWriter() {
    // Run uses the members until it returns, so the thread is joined before they are destroyed.
    Stop();
}

void SaveWriter::Start() {
    // After Stop the thread is no longer joinable, so a later Start begins a new one. Add calls
    // this with the mutex held, and a new thread waits for it at the top of Run.
    if (!thread.joinable()) thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

// Must not be called with the mutex held, as Run needs it to finish. Refused saves, and those
// behind them, stay in the queue.
void SaveWriter::Stop() {
    if (!thread.joinable()) return;
    thread.request_stop();
    thread.join();
}

// Expects the mutex to be held, and the pointer may be used only while it is.
SaveWriter::Waiting* SaveWriter::Find(const Path& path) {
    const auto found = std::ranges::find_if(
        waiting, [&](const Waiting& save) { return FileOf(save, path) != save.files.end(); });
    return found == waiting.end() ? nullptr : &*found;
}

const SaveWriter::Waiting* SaveWriter::Find(const Path& path) const {
    return const_cast<SaveWriter*>(this)->Find(path);  // NOLINT(*-const-cast): the same search.
}

// Files saved one at a time and later together would otherwise each wait in a save of their own, and the
// older bytes of one would come back over the newer once both were written.
SaveWriter::Waiting* SaveWriter::Gather(const SaveChange& change) {
    const auto holds = [&](const Waiting& save) {
        return std::ranges::any_of(
            change.files, [&](const auto& file) { return FileOf(save, file.first) != save.files.end(); });
    };
    Waiting* into = nullptr;
    for (Waiting& save : waiting) {
        // A save being made is preferred, because MakeOne still refers to it and it must not be
        // erased; otherwise the oldest is kept.
        if (holds(save) && (!into || save.isMaking || (!into->isMaking && save.first < into->first)))
            into = &save;
    }
    if (!into) return nullptr;
    for (auto other = waiting.begin(); other != waiting.end();) {
        if (&*other == into || !holds(*other)) {
            ++other;
            continue;
        }
        for (auto& [path, bytes] : other->files) {
            if (FileOf(*into, path) == into->files.end()) into->files.emplace_back(path, std::move(bytes));
        }
        for (Path& earlier : other->after) {
            if (std::ranges::find(into->after, earlier) == into->after.end())
                into->after.push_back(std::move(earlier));
        }
        if (!into->failed) into->failed = std::move(other->failed);
        if (!into->refusal) into->refusal = other->refusal;
        into->hasFailed = into->hasFailed || other->hasFailed;
        if (other->first < into->first) {
            into->first = other->first;
            // Remembers that older, unwritten bytes joined during a write. MakeOne then leaves
            // first alone; otherwise, having written up to handover 3, it would move first to 4.
            into->hasCarried = into->isMaking;
        }
        other = waiting.erase(other);
    }
    return into;
}

void SaveWriter::Add(SaveChange change) {
    {
        const std::scoped_lock lock(mutex);
        ++handovers;
        Waiting* save = Gather(change);
        if (!save) {
            save = &waiting.emplace_back();
            save->first = handovers;
        }
        for (auto& [path, bytes] : change.files) {
            // A new string, not an assignment into the old one, which the thread may be writing
            // right now.
            auto shared = std::make_shared<const std::string>(std::move(bytes));
            if (const auto file = FileOf(*save, path); file != save->files.end()) {
                file->second = std::move(shared);
            } else {
                save->files.emplace_back(path, std::move(shared));
            }
        }
        for (Path& earlier : change.after) {
            if (std::ranges::find(save->after, earlier) == save->after.end())
                save->after.push_back(std::move(earlier));
        }
        if (change.failed) save->failed = std::move(change.failed);
        save->last = handovers;
        // A new handover also lets refused saves be tried again without waiting for the interval.
        for (Waiting& other : waiting) other.isDue = true;
        Start();
    }
    changed.notify_all();
}

// Queues the bytes only if this path or one in after is still waiting; false means that nothing
// was queued. The lock ends before Add, which takes it itself. If the other save is finished in
// between, Add queues a new one.
bool SaveWriter::AddBehind(const Path& path, std::string_view bytes, const std::vector<Path>& after) {
    {
        const std::scoped_lock lock(mutex);
        if (!Find(path) && std::ranges::none_of(after, [&](const Path& earlier) { return Find(earlier); }))
            return false;
    }
    Add({{{path, std::string(bytes)}}, after, nullptr});
    return true;
}

const SaveWriter::Waiting* SaveWriter::Blocker(const Waiting& save) const {
    for (const Path& earlier : save.after) {
        const Waiting* other = Find(earlier);
        // Only a save begun before this one's last change counts: with last at 5, it waits for one
        // whose first is 3, not 7. Merging can put a save behind its own file, hence the check
        // against itself.
        if (other && other != &save && other->first < save.last) return other;
    }
    return nullptr;
}

// Stuck means that the save cannot move until something is tried again: it was refused, or it
// waits behind one that is stuck. A due save without a blocker is not, as the thread can take it.
bool SaveWriter::IsStuck(const Waiting& save, size_t depth) const {
    if (save.isMaking) return false;
    if (!save.isDue) return true;
    // Saves that name each other in a ring would wait for ever; none do, and this keeps the check finite.
    if (depth > waiting.size()) return true;
    const Waiting* blocker = Blocker(save);
    return blocker && IsStuck(*blocker, depth + 1);
}

bool SaveWriter::IsSettled() const {
    return std::ranges::all_of(waiting, [this](const Waiting& save) { return IsStuck(save); });
}

// The oldest first, so that a save is tried before those handed over after it.
SaveWriter::Waiting* SaveWriter::NextReady() {
    Waiting* next = nullptr;
    for (Waiting& save : waiting) {
        if (save.isMaking || !save.isDue || Blocker(save)) continue;
        if (!next || save.first < next->first) next = &save;
    }
    return next;
}

// Returns once each save concerned is gone or stuck, so returning does not prove that the bytes
// were written. Without a path, all saves are concerned.
void SaveWriter::Await(const std::optional<Path>& path) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] {
        return std::ranges::all_of(waiting, [&](const Waiting& save) {
            const bool concerns = !path || std::ranges::any_of(save.files, [&](const auto& file) {
                return IsWithin(*path, file.first);
            });
            return !concerns || IsStuck(save);
        });
    });
}

std::optional<std::string> SaveWriter::Pending(const Path& path) const {
    const std::scoped_lock lock(mutex);
    const Waiting* save = Find(path);
    if (!save) return std::nullopt;
    // A save stays queued while it is being made, so its bytes are found here until that has
    // succeeded.
    return *FileOf(*save, path)->second;
}

bool SaveWriter::HasPendingBelow(const Path& folder) const {
    const std::scoped_lock lock(mutex);
    return std::ranges::any_of(waiting, [&](const Waiting& save) {
        return std::ranges::any_of(save.files,
                                   [&](const auto& file) { return IsWithin(folder, file.first); });
    });
}

void SaveWriter::Drop(const Path& path) {
    {
        const std::scoped_lock lock(mutex);
        for (Waiting& save : waiting) {
            // A save being made is left whole: the thread already writes from its own list, and
            // MakeOne still needs the entry.
            if (!save.isMaking)
                std::erase_if(save.files, [&](const auto& file) { return IsWithin(path, file.first); });
        }
        // Removing an emptied save can free others that waited behind it, so the thread is woken
        // below.
        std::erase_if(waiting, [](const Waiting& save) { return save.files.empty(); });
        if (!waiting.empty()) Start();
    }
    changed.notify_all();
}

std::optional<FileError> SaveWriter::HoldUp() const {
    const std::scoped_lock lock(mutex);
    const Waiting* oldest = nullptr;
    for (const Waiting& save : waiting) {
        if (save.refusal && (!oldest || save.first < oldest->first)) oldest = &save;
    }
    return oldest ? oldest->refusal : std::nullopt;
}

std::optional<FileError> SaveWriter::Retry() {
    {
        std::unique_lock lock(mutex);
        if (waiting.empty()) return std::nullopt;
        for (Waiting& save : waiting) save.isDue = true;
        Start();
        changed.notify_all();
        // Waiting frees the mutex for the thread. The block then ends before HoldUp, which locks
        // it again.
        changed.wait(lock, [this] { return IsSettled(); });
    }
    return HoldUp();
}

std::vector<std::pair<Files::Failed, std::string>> SaveWriter::TakeFailures() {
    const std::scoped_lock lock(mutex);
    // The callbacks are handed over, not called, so none of them runs on the writing thread.
    return std::exchange(failures, {});
}

// Once asked to stop, it still makes what is ready, unless the disk refuses it; it tries nothing again.
void SaveWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    for (;;) {
        const bool isReady =
            changed.wait_for(lock, stop, Files::RetryInterval, [this] { return NextReady() != nullptr; });
        if (isReady) {
            MakeOne(lock, *NextReady());
            continue;
        }
        if (stop.stop_requested()) return;
        for (Waiting& save : waiting) save.isDue = true;  // Time for the next try of those refused.
    }
}

void SaveWriter::MakeOne(std::unique_lock<std::mutex>& lock, Waiting& save) {
    save.isMaking = true;
    // The bytes are shared, not copied: a copy made on this thread would leave its memory with the thread.
    const std::vector<std::pair<Path, Bytes>> files = save.files;
    // Add may raise last while the mutex is free; comparing the two afterwards shows whether newer
    // bytes came.
    const uint64_t made = save.last;
    lock.unlock();
    std::optional<FileError> error;
    try {
        // An error keeps the whole save queued, so files already made are made again at the next
        // try.
        for (const auto& [path, bytes] : files) make(path, *bytes);
    } catch (const FileError& failure) {
        error = failure;
    }
    lock.lock();
    save.isMaking = false;
    if (error) {
        save.refusal = error;
        save.isDue = false;
        // However many tries fail, the failure is reported once until a write succeeds.
        if (!std::exchange(save.hasFailed, true) && save.failed)
            failures.emplace_back(save.failed, error->what());
    } else if (save.last == made) {
        std::erase_if(waiting, [&](const Waiting& other) { return &other == &save; });
    } else {
        // Newer bytes came while these were written, and wait for their own turn; so do older ones that
        // joined them meanwhile.
        if (!std::exchange(save.hasCarried, false)) save.first = made + 1;
        save.refusal.reset();
        save.hasFailed = false;
    }
    changed.notify_all();
}

}  // namespace solvanta::platform
