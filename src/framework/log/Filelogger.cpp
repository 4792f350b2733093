#include "framework/log/Filelogger.h"

#include <fmt/chrono.h>
#include <algorithm>
#include <optional>
#include <vector>

#include "data/CacheFile.h"
#include "data/Lookup.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Preferences.h"

namespace solvanta::TWGFramework::Filelogger {

using platform::Files;
using platform::Path;

namespace {

constexpr std::string_view LogFolder = "Log";
constexpr std::string_view DebugLogSuffix = "_DebugLog.txt";
constexpr size_t DebugLogsKept = 10;
constexpr size_t AsideCopiesKept = 2;

std::tm Calendar(platform::TimePoint time) {
    return fmt::gmtime(std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
}

// The numbers of the copies of that log that were moved aside, in any run, from the oldest.
std::vector<int> AsideNumbers(const Path& path) {
    const std::string prefix = path.filename().string() + ".max";
    std::vector<int> numbers;
    for (const Path& entry : Service<Files>().List(path.parent_path())) {
        const std::string name = entry.filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::optional<int> number = ParseInt(std::string_view(name).substr(prefix.size()));
        if (number && *number >= 0) numbers.push_back(*number);
    }
    std::ranges::sort(numbers);
    return numbers;
}

// A log that keeps failing would otherwise fill the disk, one full file at a time.
void MoveAside(const Path& path) {
    auto& files = Service<Files>();
    const auto asideName = [&](int number) { return Path(fmt::format("{}.max{}", path.string(), number)); };
    std::vector<int> numbers = AsideNumbers(path);
    numbers.push_back(numbers.empty() ? 0 : numbers.back() + 1);
    files.Move(path, asideName(numbers.back()));
    for (size_t i = 0; i + AsideCopiesKept < numbers.size(); ++i) files.Remove(asideName(numbers[i]));
}

std::string Entry(std::string_view logmsg) {
    using namespace std::chrono_literals;
    const platform::TimePoint now = Service<platform::Clock>().LocalNow();
    return fmt::format("{:%Y%m%d %H:%M:%S}.{:03} {}\n", Calendar(now), now.time_since_epoch() % 1s / 1ms,
                       logmsg);
}

// In the background, in order among the entries, so that no frame waits for the disk. A log that cannot be
// written must not try to log that in itself, so its refusal goes only to standard error.
void AppendEntry(const Path& path, std::string_view logmsg) {
    auto& files = Service<Files>();
    if (files.Size(path) > MaxFileSize) MoveAside(path);
    files.AppendSoon(path, Entry(logmsg), [](const std::string& error) {
        Console::PrintError("The log is not kept: {}\n", error);
    });
}

}  // namespace

void ErrorLog(std::string_view logmsg) {
    FileLog(logmsg, LogFileName);
}

// A file that has outgrown its limit is left for the next run's first entry to move aside, as the move waits
// for the writes in the background.
void ErrorLogBeforeTheEnd(std::string_view logmsg) {
    Service<Files>().AppendBeforeTheEnd(PathForTempLogFile(LogFileName), Entry(logmsg));
}

void FileLog(std::string_view logmsg, std::string_view fileName) {
    AppendEntry(PathForTempLogFile(fileName), logmsg);
}

void FileLogToDocument(std::string_view logmsg, std::string_view fileName) {
    AppendEntry(Service<Files>().Persistent() / LogFolder / fileName, logmsg);
}

Path PathForTempLogFile(std::string_view fileName) {
    return Service<Files>().Temporary() / LogFolder / fileName;
}

void SaveFileToDocument(std::string_view txt, std::string_view fileName) {
    auto& files = Service<Files>();
    files.Write(files.Persistent() / fileName, txt);
}

std::string LoadFileFromDocument(std::string_view fileName, uintmax_t maxBytes,
                                 const std::function<bool(std::string_view)>& isGood) {
    return ReadKeptFile(fileName, maxBytes, isGood).bytes.value_or("");
}

std::string InitFileLog() {
    const std::vector<Path> logs = GetLogFiles();
    for (size_t i = DebugLogsKept; i < logs.size(); ++i) Service<Files>().Remove(logs[i]);
    return fmt::format("{:%y%m%d_%H-%M}{}", Calendar(Service<platform::Clock>().LocalNow()), DebugLogSuffix);
}

std::vector<Path> GetLogFiles() {
    std::vector<Path> logs = Service<Files>().List(Service<Files>().Temporary() / LogFolder);
    std::erase_if(logs, [](const Path& path) { return !path.native().ends_with(DebugLogSuffix); });
    std::ranges::reverse(logs);
    return logs;
}

std::string FileID() {
    return Service<platform::Preferences>().GetString("saveUserID");
}

}  // namespace solvanta::TWGFramework::Filelogger
