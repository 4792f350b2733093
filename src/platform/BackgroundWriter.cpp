#include "platform/BackgroundWriter.h"

#include <algorithm>

namespace solvanta::platform {
BackgroundWriter::BackgroundWriter(Keeping keeping, Make make) : keeping(keeping), make(std::move(make)) {}

BackgroundWriter::~BackgroundWriter() {
    Stop();
}

void BackgroundWriter::Start() {
    if (!thread.joinable()) thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

void BackgroundWriter::Stop() {
    if (!thread.joinable()) return;
    thread.request_stop();
    thread.join();
}

// In order, only a change that waits behind the last one to the same file, and is not yet begun, takes its
// place: the disk then skips a state that nothing depends on. Spare files depend on nothing, so any change to
// the same file that waits will do; added bytes go after those that wait.
Change* BackgroundWriter::MergeableWith(const Change& change) {
    const auto begun = changes.begin() + (isMaking ? 1 : 0);
    if (keeping == Keeping::InOrder) {
        if (changes.end() == begun || changes.back().path != change.path) return nullptr;
        return changes.back().kind == change.kind ? &changes.back() : nullptr;
    }
    const auto last = std::find_if(changes.rbegin(), std::make_reverse_iterator(begun),
                                   [&](const Change& waiting) { return waiting.path == change.path; });
    if (last == std::make_reverse_iterator(begun) || last->kind != change.kind) return nullptr;
    return &*last;
}

void BackgroundWriter::Add(Change change) {
    {
        const std::scoped_lock lock(mutex);
        if (Change* waiting = MergeableWith(change)) {
            if (change.kind == Change::Kind::Append) {
                waiting->bytes += change.bytes;
            } else {
                waiting->bytes = std::move(change.bytes);
            }
            if (change.failed) waiting->failed = std::move(change.failed);
        } else {
            changes.push_back(std::move(change));
        }
        isHeld = false;
        Start();
    }
    changed.notify_all();
}

bool BackgroundWriter::AddBehind(const Path& path, std::string_view bytes) {
    if (!HasPendingBelow(path)) return false;
    Add({path, std::string(bytes)});
    return true;
}

void BackgroundWriter::Await(const std::optional<Path>& path) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] {
        return isHeld || std::ranges::none_of(changes, [&](const Change& change) {
                   return !path || IsWithin(*path, change.path);
               });
    });
}

std::optional<std::string> BackgroundWriter::Pending(const Path& path) const {
    const std::scoped_lock lock(mutex);
    const auto last = std::ranges::find(changes.rbegin(), changes.rend(), path, &Change::path);
    if (last == changes.rend() || last->kind != Change::Kind::Whole) return std::nullopt;
    return last->bytes;
}

uintmax_t BackgroundWriter::PendingAppends(const Path& path) const {
    const std::scoped_lock lock(mutex);
    uintmax_t bytes = 0;
    for (const Change& change : changes) {
        if (change.path == path && change.kind == Change::Kind::Append) bytes += change.bytes.size();
    }
    return bytes;
}

bool BackgroundWriter::HasPendingBelow(const Path& folder) const {
    const std::scoped_lock lock(mutex);
    return std::ranges::any_of(changes, [&](const Change& change) { return IsWithin(folder, change.path); });
}

void BackgroundWriter::Drop(const Path& path) {
    {
        const std::scoped_lock lock(mutex);
        const auto concerns = [&](const Change& change) { return IsWithin(path, change.path); };
        const bool dropsFront = !isMaking && !changes.empty() && concerns(changes.front());
        changes.erase(std::remove_if(changes.begin() + (isMaking ? 1 : 0), changes.end(), concerns),
                      changes.end());
        if (dropsFront) {
            isHeld = false;
            holdUp.reset();
        }
        if (!changes.empty()) Start();
    }
    changed.notify_all();
}

std::optional<FileError> BackgroundWriter::HoldUp() const {
    const std::scoped_lock lock(mutex);
    return holdUp;
}

std::optional<FileError> BackgroundWriter::Retry() {
    std::unique_lock lock(mutex);
    if (changes.empty()) return holdUp;
    isHeld = false;
    Start();
    changed.notify_all();
    changed.wait(lock, [&] { return isHeld || changes.empty(); });
    return holdUp;
}

std::vector<std::pair<Files::Failed, std::string>> BackgroundWriter::TakeFailures() {
    const std::scoped_lock lock(mutex);
    return std::exchange(failures, {});
}

// Once asked to stop, it still makes what it was given, unless the disk refuses it; it tries nothing again.
void BackgroundWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    for (;;) {
        const bool isReady = changed.wait_for(lock, stop, Files::RetryInterval,
                                              [this] { return !changes.empty() && !isHeld; });
        if (!isReady && stop.stop_requested()) return;
        if (changes.empty()) continue;
        isHeld = false;  // Time for the next try, if it was not ready.
        MakeFront(lock);
    }
}

// The front change stays where it lies while it is made, and is read there rather than copied, which would
// hold a large file's bytes twice: changes are only added behind it or dropped from behind it, which moves
// nothing in front, and only this thread takes it away.
void BackgroundWriter::MakeFront(std::unique_lock<std::mutex>& lock) {
    isMaking = true;
    const Change& change = changes.front();
    lock.unlock();
    std::optional<FileError> error;
    try {
        make(change);
    } catch (const FileError& failure) {
        error = failure;
    }
    lock.lock();
    isMaking = false;
    Change& front = changes.front();
    const bool isFirstFailure = error && !std::exchange(front.hasFailed, true);
    if (error && front.failed && (isFirstFailure || keeping == Keeping::Spare))
        failures.emplace_back(front.failed, error->what());
    if (keeping == Keeping::InOrder) {
        holdUp = error;
        isHeld = error.has_value();
    }
    if (!isHeld) changes.pop_front();
    changed.notify_all();
}

}  // namespace solvanta::platform
