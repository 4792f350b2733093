/*
 * Records a start and an end per id and prints them as text. Starting an id again replaces its
 * record, while an end time above 0 is not overwritten by a later end. Disabling stops new starts
 * and ends, but the records already there can still be read and printed.
 */
#include "services/core/TimelineManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/Clock.h"
#include "services/core/Log.h"

namespace solvanta::Halvex::Util {
namespace {

using Timeline = TimelineManager::Timeline;

constexpr int TickMask = 0x7fffffff;

int Ticks() {
    const auto now = Service<platform::Clock>().UtcNow().time_since_epoch();
    // The division binds tighter than the mask, so the whole count of milliseconds is cut to 31
    // bits. It fits a non-negative int and wraps about every 24.8 days.
    return static_cast<int>(now / std::chrono::milliseconds(1) & TickMask);
}

int TicksSince(int start) {
    // The mask also undoes one wrap between the two readings: from 0x7ffffffe to 3 the plain
    // difference is negative, yet the result is 5.
    return (Ticks() - start) & TickMask;
}

std::string Block(const Timeline& timeline) {
    return fmt::format("[{0}]\nElapsedTime: {1} secs\nStartTime: {2}\nEndTime: {3}", timeline.Id,
                       timeline.GetElapsedTime() / 1000.0, timeline.StartTime, timeline.EndTime);
}

}  // namespace

TimelineManager::TimelineManager() : _startTime(Ticks()) {}

void TimelineManager::StartTimeline(const std::string& id, std::vector<std::string> tags) {
    if (!_disable)
        _timelineTable[id] = {.Id = id, .StartTime = TicksSince(_startTime), .Tags = std::move(tags)};
}

void TimelineManager::EndTimeline(const std::string& id) {
    if (_disable || !DoesExist(id)) return;
    Timeline& timeline = _timelineTable.at(id);
    if (!timeline.IsEnded()) timeline.EndTime = TicksSince(_startTime);
}

void TimelineManager::PrintTimeline(const std::string& id) {
    EndTimeline(id);
    if (DoesExist(id)) Log::Info(Block(_timelineTable.at(id)));
}

void TimelineManager::PrintTimelineByTags(const std::vector<std::string>& tags) const {
    const std::string text = Describe(tags, "\n\n");
    if (text.empty()) return Log::Error("Couldn't get proper timelines with the tags.");
    Log::Info(text);
}

void TimelineManager::PrintAllTimeline() const {
    Log::Info(Describe({}, "\n"));
}

std::string TimelineManager::Describe(const std::vector<std::string>& tags,
                                      std::string_view afterEach) const {
    std::vector<const Timeline*> matches;
    for (const auto& entry : _timelineTable) {
        const auto hasTag = [&](const std::string& tag) {
            return std::ranges::count(entry.second.Tags, tag) > 0;
        };
        // A timeline needs all the given tags. An empty list matches every timeline, which
        // PrintAllTimeline relies on.
        if (std::ranges::all_of(tags, hasTag)) matches.push_back(&entry.second);
    }
    // The map yields its entries by id, and the stable sort keeps that order for equal start
    // times.
    std::ranges::stable_sort(matches, {}, &Timeline::StartTime);

    std::string text;
    for (const Timeline* timeline : matches) text.append(Block(*timeline)).append(afterEach);
    return text;
}

}  // namespace solvanta::Halvex::Util
