// Analytics and attribution that only remember, for the length of a run, what they were last told.
#pragma once

#include <deque>
#include <optional>

#include "platform/Attribution.h"
#include "platform/MobileAnalytics.h"
#include "standin/sdk/StandIn.h"

namespace solvanta::standin {

template <class T>
void Remember(std::deque<T>& latest, T entry) {
    constexpr size_t Kept = 1000;
    // Testing for equality is enough while entries are added only here: the size stops at 1000,
    // and entry 1001 pushes out entry 1.
    if (latest.size() == Kept) latest.pop_front();
    latest.push_back(std::move(entry));
}

class AnalyticsSink final : public StandIn<platform::MobileAnalytics> {
public:
    struct Event {
        std::string name;
        Parameters parameters;
    };

    bool isAvailable = true;
    std::deque<Event> events;

    void CheckDependencies(std::function<void(bool, const std::string&)> checked) override {
        // Reads isAvailable when the answer runs, so a change made after the question still
        // counts.
        Later([this, checked] { checked(isAvailable, isAvailable ? "Available" : "Unavailable"); });
    }
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        Remember(events, {name, parameters});
    }
};

// Nothing here answers later, so it builds on the interface directly and needs no queue. A new
// config, or a new value for a session key, replaces the old one, while events and operations pile
// up to the limit of Remember.
class AttributionSink final : public platform::Attribution {
public:
    std::optional<Config> config;
    std::map<std::string, std::string> sessionParameters;
    bool isPaused = false;
    std::deque<Event> events;
    std::deque<std::pair<Operation, platform::Json>> operations;

    void AddSessionParameter(const std::string& key, const std::string& value) override {
        sessionParameters[key] = value;
    }
    void Start(const Config& chosen) override { config = chosen; }
    void SetPaused(bool paused) override { isPaused = paused; }
    void Track(const Event& event) override { Remember(events, event); }
    platform::Json Perform(Operation operation, const platform::Json& arguments) override {
        Remember(operations, {operation, arguments});
        return {};
    }
};

}  // namespace solvanta::standin
