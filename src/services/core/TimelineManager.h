// Times named stretches of work, in milliseconds since it was made, and prints them to the log.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace solvanta::Halvex::Util {

class TimelineManager {
public:
    struct Timeline {
        std::string Id;
        int StartTime = 0;
        int EndTime = 0;  // 0 while it runs.
        std::vector<std::string> Tags;

        bool IsEnded() const { return EndTime > 0; }
        int GetElapsedTime() const { return EndTime - StartTime; }
    };

    TimelineManager();

    void DisableTimeline() { _disable = true; }
    bool IsDisabled() const { return _disable; }
    void Clear() { _timelineTable.clear(); }

    void StartTimeline(const std::string& id, std::vector<std::string> tags = {});
    void EndTimeline(const std::string& id);
    bool DoesExist(const std::string& id) const { return _timelineTable.contains(id); }
    bool IsRunning(const std::string& id) const { return GetStartTime(id) > 0 && GetEndTime(id) < 1; }

    // -1 for an unknown id.
    int GetStartTime(const std::string& id) const {
        return DoesExist(id) ? _timelineTable.at(id).StartTime : -1;
    }
    int GetEndTime(const std::string& id) const { return DoesExist(id) ? _timelineTable.at(id).EndTime : -1; }
    int GetElapsedTime(const std::string& id) const {
        return DoesExist(id) ? _timelineTable.at(id).GetElapsedTime() : -1;
    }

    // Only the first of these ends a timeline that still runs.
    void PrintTimeline(const std::string& id);
    void PrintTimelineByTags(const std::vector<std::string>& tags) const;
    void PrintAllTimeline() const;

private:
    std::string Describe(const std::vector<std::string>& tags, std::string_view afterEach) const;

    std::map<std::string, Timeline> _timelineTable;
    int _startTime;
    bool _disable = false;
};

using ITimelineManager = TimelineManager;

}  // namespace solvanta::Halvex::Util
