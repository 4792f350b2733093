/*
 * Hands messages to listeners through two signals kept in the run's state, one for log lines and
 * one for faults. Exceptions and missing names reach both, the fault first, and both pass through
 * Announce.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/RunState.h"
#include "engine/core/TypeName.h"

namespace solvanta {
namespace {

struct LogState {
    Signal<const LogLine&> written;
    Signal<const std::string&> faults;
    std::set<std::string> reportedMissing;
    bool enabled = true;
    bool announcing = false;
};

// One flag covers both signals, so whatever a listener of either one logs is dropped.
template <class Line>
void Announce(const Signal<const Line&>& signal, const Line& line) {
    bool& announcing = RunState<LogState>().announcing;
    if (std::exchange(announcing, true)) return;
    signal(line);
    announcing = false;
}

}  // namespace

void Log::Write(LogType type, std::string_view message) {
    if (type == LogType::Exception) Announce(Faults(), std::string(message));
    if (IsEnabled()) Announce(Written(), LogLine{type, std::string(message)});
}

void Log::SetEnabled(bool enabled) {
    RunState<LogState>().enabled = enabled;
}

bool Log::IsEnabled() {
    return RunState<LogState>().enabled;
}

Signal<const LogLine&>& Log::Written() {
    return RunState<LogState>().written;
}

Signal<const std::string&>& Log::Faults() {
    return RunState<LogState>().faults;
}

void Log::Missing(std::string_view kind, std::string_view name) {
    const std::string message = fmt::format("Missing {} \"{}\"", kind, name);
    // Insertion fails for a message seen before, so a name looked up again and again is reported
    // once per kind and run.
    if (!RunState<LogState>().reportedMissing.insert(message).second) return;
    Announce(Faults(), message);
    Warning(message);
}

void LogCurrentException() {
    try {
        // Rethrowing recovers the type of the exception being handled; with none in flight, a bare
        // throw ends the program.
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, fmt::format("{}: {}", TypeName(typeid(error)), error.what()));
    } catch (...) {
        Log::Write(LogType::Exception, "Unknown exception");
    }
}

}  // namespace solvanta
