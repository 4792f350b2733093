#include "platform/BackgroundWriter.h"

#include <algorithm>

namespace solvanta::platform {
BackgroundWriter::BackgroundWriter(Make make) : make(std::move(make)) {}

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

// Spare files depend on nothing, so any change to the same file that waits, not yet begun, will do; added
// bytes go after those that wait.
Change* BackgroundWriter::MergeableWith(const Change& change) {
    const auto begun = changes.begin() + (isMaking ? 1 : 0);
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
        Start();
    }
    changed.notify_all();
}

void BackgroundWriter::Await(const std::optional<Path>& path) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] {
        return std::ranges::none_of(
            changes, [&](const Change& change) { return !path || IsWithin(*path, change.path); });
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
        changes.erase(std::remove_if(changes.begin() + (isMaking ? 1 : 0), changes.end(), concerns),
                      changes.end());
        if (!changes.empty()) Start();
    }
    changed.notify_all();
}

std::vector<std::pair<Files::Failed, std::string>> BackgroundWriter::TakeFailures() {
    const std::scoped_lock lock(mutex);
    return std::exchange(failures, {});
}

// Once asked to stop, it still makes what it was given.
void BackgroundWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    for (;;) {
        if (!changed.wait(lock, stop, [this] { return !changes.empty(); })) return;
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
    if (error && changes.front().failed) failures.emplace_back(changes.front().failed, error->what());
    changes.pop_front();
    changed.notify_all();
}

}  // namespace solvanta::platform
