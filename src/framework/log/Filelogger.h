// Writes the error file and other logs, and whole text files in the persistent folder.
// Whatever writes throws platform::FileError when it cannot.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace solvanta::TWGFramework::Filelogger {

inline constexpr std::string_view LogFileName = "error.txt";

// A log that has outgrown this is moved aside, to NAME.max0, NAME.max1 and so on, numbered on from the
// highest copy of any run. Only the newest two copies are kept.
inline constexpr uintmax_t MaxFileSize = 20'480'000;

// Each appends one entry, stamped with the local time.
void ErrorLog(std::string_view logmsg);
// The same, on the disk before it returns, for the entry of a process that is about to end. It waits for none
// of the entries before it, and drops a failure.
void ErrorLogBeforeTheEnd(std::string_view logmsg);
void FileLog(std::string_view logmsg, std::string_view fileName);
void FileLogToDocument(std::string_view logmsg, std::string_view fileName);

platform::Path PathForTempLogFile(std::string_view fileName);

void SaveFileToDocument(std::string_view txt, std::string_view fileName);

// Empty when neither the file nor its last good copy will do. One that cannot be read, is longer than
// maxBytes, or that isGood refuses, is set aside.
std::string LoadFileFromDocument(
    std::string_view fileName, uintmax_t maxBytes,
    const std::function<bool(std::string_view)>& isGood = [](std::string_view) { return true; });

// Prunes the older debug logs and returns the name of a new, dated one, for FileLog.
std::string InitFileLog();

// The debug logs, newest first.
std::vector<platform::Path> GetLogFiles();

std::string FileID();

}  // namespace solvanta::TWGFramework::Filelogger

namespace solvanta {
namespace Filelogger = TWGFramework::Filelogger;
}
